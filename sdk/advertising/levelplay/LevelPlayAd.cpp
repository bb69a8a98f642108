/*
 * Turns the callbacks of one mediation ad into loading and showing flags, then passes the events
 * on to the wrapper's own listeners. The SDK ad is made by the first load or show, and made again
 * after DestroyAd with the same ad unit id and floor. Handlers update the flags before they raise
 * an event, so a listener that queries the wrapper sees the new state. The full-screen wrappers
 * can also choose a mediation segment from the revenue of a freshly loaded ad.
 */
#include "sdk/advertising/levelplay/LevelPlayAd.h"

#include "engine/core/Strings.h"
#include "sdk/advertising/model/AdResult.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements::LevelPlay {

AdPtr LevelPlayAdBase::GetWrapper(AdFormat format, std::string adUnitId, double bidFloor) {
    if (format == AdFormat::Rewarded) return std::make_shared<RewardedWrapper>(format, adUnitId, bidFloor);
    if (format == AdFormat::Interstitial) return std::make_shared<InterstitialWrapper>(format, adUnitId, bidFloor);
    // Any format other than the two above ends up as a banner.
    return std::make_shared<BannerWrapper>(format, adUnitId, bidFloor);
}

LevelPlayAdBase::LevelPlayAdBase(AdFormat format, std::string adUnitId, double bidFloor)
    : format_(format),
      adUnitId_(std::move(adUnitId)),
      bidFloor_(bidFloor),
      logPrefix_(engine::Format("[LevelPlayAd:{0}]", engine::Value::Of(format).ToText())) {}

MediationAd& LevelPlayAdBase::Ad() {
    if (!ad_) {
        ad_ = MediationSdk::Current().CreateAd(format_, adUnitId_, bidFloor_);
        // Must follow the assignment, since it binds through ad_. Each new ad needs this, as its
        // callbacks start out without the wrapper's handlers.
        BindEvents();
    }
    return *ad_;
}

void LevelPlayAdBase::BindEvents() {
    // HandleAdLoaded is virtual, so this pointer reaches the override in a derived wrapper, which
    // needs no binding of its own.
    ad_->OnAdLoaded.Add(this, &LevelPlayAdBase::HandleAdLoaded);
    ad_->OnAdLoadFailed.Add(this, &LevelPlayAdBase::HandleAdLoadFailed);
    ad_->OnAdDisplayed.Add(this, &LevelPlayAdBase::HandleAdDisplayed);
    ad_->OnAdDisplayFailed.Add(this, &LevelPlayAdBase::HandleAdDisplayFailed);
    ad_->OnAdClosed.Add(this, &LevelPlayAdBase::HandleAdClosed);
    ad_->OnAdInfoChanged.Add(this, &LevelPlayAdBase::HandleAdInfoChanged);
    ad_->OnAdRewarded.Add(this, &LevelPlayAdBase::HandleAdRewarded);
    // These four change no flags and go straight to the wrapper's event of the same name. The
    // lambda copies the member pointer because the loop variable is gone by the time an event
    // fires.
    for (const auto event : {&AdCallbacks::OnAdClicked, &AdCallbacks::OnAdCollapsed, &AdCallbacks::OnAdExpanded,
                             &AdCallbacks::OnAdLeftApplication}) {
        ((*ad_).*event).Add(this, [this, event](const AdInfo& info) { (this->*event)(info); });
    }
}

void LevelPlayAdBase::DestroyAd() {
    isLoading_ = wasLoaded_ = isShowing_ = false;
    // Emptying ad_ first means that IsReady and Ad() no longer see the old ad while it is being
    // destroyed. Its callbacks are cleared before Destroy, so nothing it raises from then on
    // reaches this wrapper.
    if (const auto ad = std::exchange(ad_, {})) {
        static_cast<AdCallbacks&>(*ad) = {};
        ad->Destroy();
    }
}

// A second load is passed on too. The SDK refuses it, and HandleAdLoadFailed overlooks that.
void LevelPlayAdBase::Load() {
    if (isLoading_) {
        Log::InfoFormat("{0} id: '{1}' ad is already loading, ignoring Load ({2})", logPrefix_, adUnitId_, msCreated_);
    } else {
        Log::InfoFormat("{0} id: '{1}' Start loading ad ({2})", logPrefix_, adUnitId_, msCreated_);
        // wasLoaded_ is left alone: a banner that reloads still counts as ready until the load
        // fails.
        isFailed_ = wasShown_ = false;
        isLoading_ = true;
    }
    Ad().Load();
}

void LevelPlayAdBase::Show(const std::string& placement) {
    Log::InfoFormat("{0} id: {1} Show placement {2} (after {3})", logPrefix_, adUnitId_, placement, msCreated_);
    lastPlacement_ = placement;
    Ad().Show(placement);
}

void LevelPlayAdBase::HandleAdLoaded(const AdInfo& info) {
    Log::InfoFormat("{0} id: {1} Ad Loaded placement:{2} (after {3})", logPrefix_, adUnitId_, info.PlacementName,
                    msCreated_);
    currentAdInfo_ = info;
    isLoading_ = isFailed_ = false;
    wasLoaded_ = true;
    OnAdLoaded(info);
}

void LevelPlayAdBase::HandleAdLoadFailed(const AdError& error) {
    // The refusal of a second load is known only by this text in its message. The first load is
    // still running, so isLoading_ stays set and listeners hear nothing.
    if (engine::Contains(error.ErrorMessage, "already called")) {
        return Log::InfoFormat("{0} id: {1} Ad was already loading  (after {2})", logPrefix_, adUnitId_, msCreated_);
    }
    Log::InfoFormat("{0} id: {1} Ad load failed {2} {3} (after {4})", logPrefix_, adUnitId_, error.ErrorCode,
                    error.ErrorMessage, msCreated_);
    isLoading_ = wasLoaded_ = false;
    isFailed_ = true;
    OnAdLoadFailed(error);
}

void LevelPlayAdBase::HandleAdDisplayed(const AdInfo& info) {
    Log::Info("[LevelPlay] Ad Displayed");
    Log::InfoFormat("{0} id: {1} AdDisplayed {2} (after {3})", logPrefix_, adUnitId_, info.PlacementName, msCreated_);
    wasShown_ = isShowing_ = true;
    // Only the revenue is taken over; the other details stay as they were at load. If none is
    // reported here, ExpectedRevenue falls back to 0.
    currentAdInfo_.Revenue = info.Revenue;
    OnAdDisplayed(info);
}

void LevelPlayAdBase::HandleAdDisplayFailed(const AdInfo& info, const AdError& error) {
    Log::Info("[LevelPlay] Ad Display failed");
    wasShown_ = isShowing_ = false;
    isFailed_ = true;
    // Listeners run before the reload, so they see IsFailed as true; the load below clears it
    // again.
    OnAdDisplayFailed(info, error);
    Log::ErrorFormat("{0} id: {1} AdDisplayFailed {2} after {3}", logPrefix_, adUnitId_, info.AdUnitId, msCreated_);
    if (!levelPlayConfig_->adUnitManagerConfiguration.reloadAdsOnFailed) return;
    Log::InfoFormat("{0} id: {1} Reloading on fail after {2}", logPrefix_, adUnitId_, msCreated_);
    Load();
}

void LevelPlayAdBase::HandleAdClosed(const AdInfo& info) {
    Log::InfoFormat("{0} Ad Closed {1}", logPrefix_, info.AdUnitId);
    isShowing_ = false;
    OnAdClosed(info);
}

void LevelPlayAdBase::HandleAdInfoChanged(const AdInfo& info) {
    Log::InfoFormat("{0} Ad Info changed {1}", logPrefix_, info.AdUnitId);
    currentAdInfo_ = info;
    OnAdInfoChanged(info);
}

void LevelPlayAdBase::HandleAdRewarded(const AdInfo& info, const AdReward& reward) {
    Log::InfoFormat("{0} REWARD ! amount = {1} x {2} revenue ({3} {4})", logPrefix_, reward.Amount, info.Revenue,
                    adUnitId_, msCreated_);
    OnAdRewarded(info, reward);
}

// Scales the revenue of one impression to a thousand before the lookup: 0.012 becomes an eCPM of
// 12. If FindSegment returns null, the segment set earlier stays in force.
void LevelPlayAdBase::SetDynamicSegment(double revenue) const {
    const std::string wrapper = ShortName(typeid(*this));
    const double ecpm = revenue * 1000;
    Log::InfoFormat("[{0}:IS] :: {1} :: eCPM => {2}", wrapper, "SetDynamicSegment", ecpm);
    if (const DynamicSegment* segment = levelPlayConfig_->FindSegment(ecpm)) {
        MediationSdk::Current().SetSegment(segment->segmentName);
        Log::InfoFormat("[{0}:IS] :: {1} :: set new segment => {2}", wrapper, "SetDynamicSegment",
                        segment->segmentName);
    }
}

void RewardedWrapper::HandleAdLoaded(const AdInfo& info) {
    // Without a reported revenue the segment is left as it is. It is set before the base handler
    // runs, so it is already in place when OnAdLoaded listeners react.
    if (levelPlayConfig_->rewardedDynamicSegmentation && info.Revenue) SetDynamicSegment(*info.Revenue);
    LevelPlayAdBase::HandleAdLoaded(info);
}

void InterstitialWrapper::Load() {
    // Set without looking for a load under way. If the SDK refuses the second one,
    // HandleAdLoadFailed leaves these flags as they are.
    isLoading_ = true;
    isFailed_ = false;
    Ad().Load();
}

void InterstitialWrapper::Show(const std::string& placement) {
    lastPlacement_ = placement;
    Ad().Show(placement);
}

void InterstitialWrapper::HandleAdLoaded(const AdInfo& info) {
    // Here a missing revenue counts as 0 and still goes through the segment lookup, unlike for
    // rewarded ads.
    if (levelPlayConfig_->interstitialDynamicSegmentation) SetDynamicSegment(info.Revenue.value_or(0));
    LevelPlayAdBase::HandleAdLoaded(info);
}

void BannerWrapper::HideAd() {
    // Checks ad_ instead of calling Ad(), which would create an ad just to hide it.
    if (ad_) ad_->Hide();
}

}  // namespace Velmora::Advertisements::LevelPlay
