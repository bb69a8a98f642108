/*
 * Decides when an app-open ad is loaded and shown, while the controller does the loading and
 * showing. A cold launch or a return to the app starts ShowOnLaunch, which polls for a ready ad
 * until its deadline and then leaves the decision to ShowAdIfConditionsAreMet. That method checks
 * the time since the last full-screen ad and since the last app-open ad, which the event handlers
 * record. The launch date and the last show time are also kept in preferences, so those rules hold
 * across restarts.
 */
#include "sdk/advertising/appopen/AppOpenAdsService.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

using engine::Clock;
using engine::DateTime;
using engine::Prefs;

namespace Velmora::Advertisements::AppOpen {
namespace {

double SecondsSince(DateTime time) {
    return (Clock::Now() - time).TotalSeconds();
}

}  // namespace

RemoteSettings::RemoteSettings() {
    // The value stored by an earlier session applies at once, and the fetch may replace it later.
    UpdateSettings();
    Fetch();
}

void RemoteSettings::UpdateSettings() {
    // A missing or unreadable value leaves the current setting as it is.
    enableAppOpenAds_ = engine::TryParseBool(Prefs::GetString(EnableAppOpenAdsKey)).value_or(enableAppOpenAds_);
}

engine::Task<> RemoteSettings::Fetch() {
    const auto service = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!service) co_return;
    try {
        const auto value = Firebase::FindRemoteValue(co_await service->FetchRemoteConfigAsync(), EnableAppOpenAdsKey);
        if (!value) co_return;
        // The fetched value goes through the preferences and is read back from there, so the next
        // launch starts with it even before its own fetch ends.
        Prefs::SetString(EnableAppOpenAdsKey, *value);
        Prefs::Save();
        UpdateSettings();
    } catch (const std::exception& error) {
        Log::ErrorFormat("Fetching remote configs failed. Error: {0}", error);
    }
}

void AppOpenAdsService::Describe(engine::TypeBuilder<AppOpenAdsService>& type) {
    type.Base<IAppOpenAdsService>()
        .Attribute(RequiredServices<>())
        .Attribute(InitializeAfterServices<IAdvertisementsService, Engine::IEngineHostService,
                                           Firebase::IFirebaseRemoteConfigService>());
}

void AppOpenAdsService::Initialize() {
    configNode_ = Core::Config()->GetConfigNode<AppOpenAdsConfigNode>(AppOpenAdsConfigNode::ConfigKey);
    if (const auto advertisements = Core::GetService<IAdvertisementsService>()) {
        controller_ =
            std::dynamic_pointer_cast<IAppOpenAdsController>(advertisements->GetController<IAppOpenAdResult>());
    }
    remoteSettings_.emplace();
    LoadInitialLaunchDate();
    // Restores the last show of an earlier session, so that a quick restart does not get round the
    // minimum time between ads.
    lastSuccessfulShowTime_ = savedShowTime_;
    // Leaving here means no handlers, no automatic attempt and isInitialized_ still false. The
    // launch date has to be loaded above, as the days are counted from it.
    if (AdsDisabled() || !MinDaysSinceInitialLaunchReached()) return;

    if (controller_) {
        // Removing first keeps a repeated Initialize from handling one dismissal twice.
        controller_->Finished.RemoveAll(this);
        controller_->Finished.Add(this, &AppOpenAdsService::OnAppOpenDismissedEvent);
    }
    if (configNode_->configuration.showAutomaticallyOnColdLaunch) StartAutomaticAttempt();
    isInitialized_ = true;
    LoadAdIfConditionsAreMet();
    // The focus that comes with the launch is not a return.
    if (const auto host = Core::EngineHost()) host->Tick.Add(this, &AppOpenAdsService::SubscribeToFocus);
}

void AppOpenAdsService::LoadInitialLaunchDate() {
    // A date in memory wins over the saved one, and an empty date means that none is known. In
    // that case this launch counts as the first, and its time is saved.
    if (initialLaunchDate_ == DateTime()) initialLaunchDate_ = savedLaunchDate_;
    if (initialLaunchDate_ != DateTime()) return;
    savedLaunchDate_ = initialLaunchDate_ = Clock::Now();
    Prefs::Save();
}

void AppOpenAdsService::SubscribeToFocus() {
    // Runs on one tick: it takes itself off Tick and listens for focus from then on.
    Core::EngineHost()->Tick.RemoveAll(this);
    Core::EngineHost()->ApplicationFocus.Add(this, &AppOpenAdsService::ApplicationFocus);
}

void AppOpenAdsService::Deinitialize() {
    // From here on the getters for the limits use fallbacks: 20 seconds between ads from a default
    // configuration, and 0 for the other two.
    configNode_.reset();
    if (const auto host = Core::EngineHost()) {
        host->Tick.RemoveAll(this);
        host->ApplicationFocus.RemoveAll(this);
    }
    if (controller_) controller_->Finished.RemoveAll(this);
    showOnLaunchCoroutine_.Stop();
    isInitialized_ = false;
}

void AppOpenAdsService::ApplicationFocus(bool focus) {
    if (focus && !isFullScreenAdShown_ && configNode_->configuration.showAutomaticallyOnWarmLaunch) {
        StartAutomaticAttempt();
    }
}

void AppOpenAdsService::StartAutomaticAttempt() {
    const auto host = Core::EngineHost();
    // A running attempt keeps its deadline, so gaining focus again neither restarts nor extends
    // it.
    if (!host || showOnLaunchCoroutine_.IsRunning()) return;
    showOnLaunchCoroutine_ =
        host->StartRoutine(ShowOnLaunch(configNode_->configuration.automaticLaunchTimeoutInSeconds));
}

engine::Routine AppOpenAdsService::ShowOnLaunch(float timeoutSeconds) {
    // With a timeout of 5, an attempt begun at 2.0 seconds polls once a frame until 7.0. An ad
    // that gets ready after that is not shown by this attempt.
    const double deadline = engine::Time::Real() + timeoutSeconds;
    LoadAdIfConditionsAreMet();
    while (engine::Time::Real() < deadline) {
        // The first ready ad ends the attempt, even if the conditions then refuse to show it.
        if (IsAdReady()) co_return ShowAdIfConditionsAreMet();
        co_await engine::NextFrame();
    }
    Log::InfoFormat("Attempt to show App Open Ad timeout without showing an ad. Timeout: {0}", timeoutSeconds);
}

bool AppOpenAdsService::IsAdReady() const {
    return MinDaysSinceInitialLaunchReached() && controller_ && controller_->IsReady();
}

void AppOpenAdsService::LoadAdIfConditionsAreMet() {
    // A ready ad is kept and not prepared again.
    if (controller_ && !AdsDisabled() && MinDaysSinceInitialLaunchReached() && !IsAdReady()) controller_->Prepare();
}

void AppOpenAdsService::ShowAdIfConditionsAreMet() {
    if (AdsDisabled()) return;
    if (!IsAdReady()) return LoadAdIfConditionsAreMet();

    const int afterFullscreen = MinimumTimeAfterFullscreenAd();
    if (isFullScreenAdShown_) {
        Log::Info("App Open Ad not shown. Another fullscreen ad is already shown.");
    } else if (afterFullscreen >= 1 && SecondsSince(lastFullscreenAdHiddenTime_) <= afterFullscreen) {
        Log::InfoFormat("App Open Ad not shown. Fullscreen ad cooldown active. Time since last fullscreen ad: {0}",
                        TimeSinceLastFullscreenAdHiddenInSeconds());
    } else if (SecondsSince(lastSuccessfulShowTime_) <= MinimumTimeBetweenAds()) {
        Log::InfoFormat("App Open Ad not shown. Time between ads not over. Time since last show: {0}",
                        TimeSinceLastShowInSeconds());
    } else {
        Log::Info("Showing App Open Ad");
        controller_->Show();
    }
}

void AppOpenAdsService::OnAppOpenDismissedEvent(const IAppOpenAdResult&) {
    savedShowTime_ = lastSuccessfulShowTime_ = Clock::Now();
    Prefs::Save();
    LoadAdIfConditionsAreMet();
}

void AppOpenAdsService::OnAdEvent(const FullscreenAdHiddenEvent&) {
    isFullScreenAdShown_ = false;
    lastFullscreenAdHiddenTime_ = Clock::Now();
}

void AppOpenAdsService::ResetConditions() {
    savedLaunchDate_.Delete();
    savedShowTime_.Delete();
    Prefs::Save();
    lastFullscreenAdHiddenTime_ = {};
    lastSuccessfulShowTime_ = Clock::Now().AddSeconds(-(MinimumTimeBetweenAds() + 1.0));
}

void AppOpenAdsService::SetPlacement(const std::string& placement) {
    if (controller_) controller_->SetPlacement(placement);
}

int AppOpenAdsService::MinimumTimeBetweenAds() const {
    return (configNode_ ? configNode_->configuration : AppOpenAdsConfiguration()).minimumTimeBetweenAdsInSeconds;
}

int AppOpenAdsService::MinimumTimeAfterFullscreenAd() const {
    return configNode_ ? configNode_->configuration.minimumTimeAfterFullscreenAdInSeconds : 0;
}

int AppOpenAdsService::CooldownPeriodInDays() const {
    return configNode_ ? configNode_->configuration.coolDownPeriodInDays : 0;
}

int AppOpenAdsService::TimeSinceLastShowInSeconds() const {
    return engine::ToInt(SecondsSince(lastSuccessfulShowTime_));
}

int AppOpenAdsService::TimeSinceLastFullscreenAdHiddenInSeconds() const {
    return engine::ToInt(SecondsSince(lastFullscreenAdHiddenTime_));
}

int AppOpenAdsService::DaysSinceInitialLaunch() const {
    return (Clock::Now() - initialLaunchDate_).Days();
}

}  // namespace Velmora::Advertisements::AppOpen
