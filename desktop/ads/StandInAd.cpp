/*
 * Plays out the life of a simulated ad: a delayed load, a show and the reports that a mediation
 * SDK would send. The "mediation" settings decide the delay, the fill, the revenue and whether
 * shows succeed, and are looked up at each use. Full-screen ads translate a PlaceholderAd's events
 * into reports, while banners manage a strip node of their own. Reports from a show pass through
 * Later, which drops them once the ad is destroyed.
 */
#include "desktop/ads/StandInAd.h"

#include "desktop/ads/PlaceholderAd.h"
#include "desktop/services/StandIn.h"
#include "engine/assets/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace desktop {
namespace {

using namespace mediation;

// The adapter retries at once, so a load without any delay would keep it spinning.
constexpr double kShortestLoadSeconds = 0.05;
// A floor that was worked out from a revenue is met by that revenue.
constexpr double kRounding = 1e-9;

enum ErrorCode { kNoFill = 509, kAlreadyLoading = 627, kCannotShow = 630 };

const JsonValue& Setting(std::string_view name) {
    return StandIn::Settings("mediation")[name];
}

double RevenueOf(const std::string& adUnitId) {
    // An ad unit without a revenue of its own earns the "otherRevenue" amount.
    return Setting("revenue")[adUnitId].AsDouble(Setting("otherRevenue").AsDouble());
}

}  // namespace

StandInAd::StandInAd(AdFormat format, std::string adUnitId, double bidFloor)
    : format_(format), info_{.AdUnitId = std::move(adUnitId), .Precision = "exact"}, bidFloor_(bidFloor) {}

void StandInAd::Load() {
    if (!loading_.IsRunning()) {
        StandIn::Record(Format("mediation load {0} floor={1:0.###}", info_.AdUnitId, bidFloor_));
        loading_ = LoadAfterDelay();
    } else {
        // A second call does not disturb the load under way. Its failure comes later, after Load
        // has returned.
        Later([this] { OnAdLoadFailed({info_.AdUnitId, kAlreadyLoading, "Load was already called"}); });
    }
}

Task<> StandInAd::LoadAfterDelay() {
    // Real time, so an ad can load while GameFreeze holds game time at zero.
    const RealDuration delay(std::max(Setting("loadSeconds").AsDouble(), kShortestLoadSeconds));
    co_await Delay(delay, destroyed_.Token());
    // Cleared before the reports, because a listener may call Load from inside them. The task
    // would still count as running, and that retry would be refused as already loading.
    loading_ = {};

    const double revenue = RevenueOf(info_.AdUnitId);
    // Revenue is per impression and the floor per thousand. A revenue of 0.012 makes 12, so a
    // floor of 12 is filled and one of 12.5 is not.
    isLoaded_ = Setting("fills").AsBool() && bidFloor_ <= revenue * 1000 + kRounding;
    if (!isLoaded_) co_return OnAdLoadFailed({info_.AdUnitId, kNoFill, "No fill"});
    info_.Revenue = revenue;
    OnAdLoaded(info_);
}

void StandInAd::Destroy() {
    // Also silences the answers that are still waiting in Later.
    destroyed_.Cancel();
    isLoaded_ = false;
    Hide();
}

void StandInAd::Later(std::function<void()> answer) {
    StandIn::AnswerLater([weak = weak_from_this(), answer = std::move(answer)] {
        // The answers capture a bare this. The lock skips them if the ad is gone, and keeps it
        // alive while one runs.
        if (const auto ad = weak.lock(); ad && !ad->destroyed_.IsCancelled()) answer();
    });
}

bool StandInAd::BeginShow(const std::string& placement, bool isScreenFree) {
    // Set before the checks, so that a failure report names the placement too.
    info_.PlacementName = placement;
    // The first reason that applies wins. Each is a string literal, so the pointer stays valid
    // until the delayed report uses it.
    const char* error = !isLoaded_                   ? "The ad is not loaded"
                        : !isScreenFree              ? "Another ad is on screen"
                        : !Setting("shows").AsBool() ? "The ad could not be shown"
                                                     : nullptr;
    if (error) Later([this, error] { OnAdDisplayFailed(info_, {info_.AdUnitId, kCannotShow, error}); });
    return !error;
}

void StandInAd::ReportDisplayed() {
    OnAdDisplayed(info_);
    MediationSdk::Current().ImpressionDataReady({.format = ToLower(Value::Of(format_).ToText()),
                                                 .network = "desktop",
                                                 .adUnitName = info_.AdUnitId,
                                                 .instanceName = info_.AdUnitId,
                                                 .placement = info_.PlacementName,
                                                 .revenue = info_.Revenue});
}

// Every report takes the same way through Later, which keeps them in order however soon the ad is closed.
void StandInFullscreenAd::Show(const std::string& placement) {
    const bool mayShow = BeginShow(placement, !PlaceholderAd::Current());
    // Cleared after BeginShow, which reads it. A refused show uses the ad up as well, so it must
    // be loaded again.
    isLoaded_ = false;
    if (!mayShow) return;

    const bool isRewarded = format_ == AdFormat::Rewarded;
    const auto seconds = Setting(isRewarded ? "rewardedSeconds" : "interstitialSeconds").AsDouble();
    const Ref<PlaceholderAd> view = PlaceholderAd::Open(static_cast<float>(seconds), isRewarded);
    // Queued before the view's events are connected, so the display is reported ahead of a click,
    // reward or close.
    Later([this] { ReportDisplayed(); });
    view->Clicked.Add(this, [this] { Later([this] { OnAdClicked(info_); }); });
    // Completed is raised at the full length, so an ad closed early reports its close without a
    // reward.
    if (isRewarded) view->Completed.Add(this, [this] { Later([this] { OnAdRewarded(info_, {"reward", 1}); }); });
    view->Closed.Add(this, [this] { Later([this] { OnAdClosed(info_); }); });
}

void PlaceholderBanner::Describe(TypeBuilder<PlaceholderBanner>& type) {
    type.Method("Click", [](PlaceholderBanner& banner) { banner.Clicked(); });
}

void PlaceholderBanner::OnUpdate() {
    // Covers an ad that went away without taking its strip down.
    if (!ad) GetNode()->Destroy();
}

void StandInBanner::Show(const std::string& placement) {
    // A banner shares the screen with other ads, so the check for a free screen is passed as true.
    if (!BeginShow(placement, true)) return;
    // A repeated show keeps the strip and its click handler, and just sends a new display report.
    if (!strip_) {
        strip_ = Instantiate(Template::Load("templates/desktop/ads#banner"));
        strip_->SetPersistent(true);
        strip_->SetActive(false);
        const Ref<PlaceholderBanner> banner = strip_->Get<PlaceholderBanner>();
        banner->ad = this;
        banner->Clicked.Add(this, [this] { Later([this] { OnAdClicked(info_); }); });
    }
    // It appears with its report, on which the game makes room for it. A hide may come first.
    Later([this, strip = strip_] {
        // Hide empties strip_, and a later Show builds another strip. Comparing with the captured
        // one drops the report of a show that was hidden in between.
        if (!strip || strip != strip_) return;
        // There is room for one. A banner from before a restart of the SDK would stay beneath it for good.
        for (const Ref<PlaceholderBanner>& other : Scene::FindAll<PlaceholderBanner>()) {
            if (other->GetNode() != strip && other->IsLive()) other->GetNode()->Destroy();
        }
        strip->SetActive(true);
        ReportDisplayed();
    });
}

void StandInBanner::Hide() {
    // Emptying the member first makes a second Hide, or a Destroy after it, do nothing.
    if (const Ref<Node> strip = std::exchange(strip_, {})) {
        strip->SetActive(false);
        strip->Destroy();
    }
}

}  // namespace desktop
