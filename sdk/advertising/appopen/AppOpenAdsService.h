#pragma once

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/Saved.h"
#include "engine/scene/Routine.h"
#include "sdk/advertising/appopen/AppOpenAdsConfigNode.h"
#include "sdk/advertising/appopen/IAppOpenAdsService.h"
#include "sdk/advertising/model/AdEvents.h"

namespace Velmora::Advertisements::AppOpen {

// The remote switch. Its last value is stored, so that it also decides the next start.
class RemoteSettings : public engine::Object {
public:
    static constexpr const char* EnableAppOpenAdsKey = "app_open_ads_enable_switch";

    RemoteSettings();
    bool EnableAppOpenAds() const { return enableAppOpenAds_; }

private:
    engine::Task<> Fetch();
    void UpdateSettings();

    bool enableAppOpenAds_ = true;
};

// Shows an app-open ad only after the first days, and not too soon after any full-screen ad. If it is disabled or
// cooling down at the start, it stays uninitialised for that run.
class AppOpenAdsService : public IAppOpenAdsService,
                          public IAdEventHandler<FullscreenAdShownEvent>,
                          public IAdEventHandler<FullscreenAdHiddenEvent> {
public:
    static constexpr const char* AppOpenInitialLaunchDatePrefsKey = "AppOpenInitialLaunchDate";
    static constexpr const char* AppOpenLastShowTimePrefsKey = "LastAppOpenAdShowTime";

    static void Describe(engine::TypeBuilder<AppOpenAdsService>& type);

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

    bool AdsDisabled() const override { return AdsRemotelyDisabled() || temporaryDisable_; }
    bool AdsRemotelyDisabled() const override { return remoteSettings_ && !remoteSettings_->EnableAppOpenAds(); }
    void DisableAds(bool disable) override { temporaryDisable_ = disable; }

    bool IsAdReady() const override;
    void LoadAdIfConditionsAreMet() override;
    void ShowAdIfConditionsAreMet() override;
    void ResetConditions() override;

    std::shared_ptr<IAppOpenAdsController> Controller() const override { return controller_; }
    void SetPlacement(const std::string& placement) override;

    // The rules, and how they stand. A time since something that never happened is the largest int.
    int MinimumTimeBetweenAds() const;
    int MinimumTimeAfterFullscreenAd() const;
    int CooldownPeriodInDays() const;
    int TimeSinceLastShowInSeconds() const;
    int TimeSinceLastFullscreenAdHiddenInSeconds() const;
    int DaysSinceInitialLaunch() const;
    bool MinDaysSinceInitialLaunchReached() const { return DaysSinceInitialLaunch() >= CooldownPeriodInDays(); }

    void OnAdEvent(const FullscreenAdShownEvent&) override { isFullScreenAdShown_ = true; }
    void OnAdEvent(const FullscreenAdHiddenEvent&) override;

private:
    void LoadInitialLaunchDate();
    void StartAutomaticAttempt();
    engine::Routine ShowOnLaunch(float timeoutSeconds);
    void SubscribeToFocus();
    void ApplicationFocus(bool focus);
    void OnAppOpenDismissedEvent(const IAppOpenAdResult& result);

    std::shared_ptr<AppOpenAdsConfigNode> configNode_;
    std::shared_ptr<IAppOpenAdsController> controller_;
    std::optional<RemoteSettings> remoteSettings_;
    engine::RoutineHandle showOnLaunchCoroutine_;

    // A date that is absent or unreadable is the first of all dates.
    engine::Saved<engine::DateTime> savedLaunchDate_{AppOpenInitialLaunchDatePrefsKey};
    engine::Saved<engine::DateTime> savedShowTime_{AppOpenLastShowTimePrefsKey};
    engine::DateTime initialLaunchDate_;
    engine::DateTime lastSuccessfulShowTime_;
    engine::DateTime lastFullscreenAdHiddenTime_;

    bool isFullScreenAdShown_ = false;
    bool temporaryDisable_ = false;
    bool isInitialized_ = false;
};

}  // namespace Velmora::Advertisements::AppOpen
