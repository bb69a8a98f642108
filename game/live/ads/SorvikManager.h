#pragma once

#include <functional>
#include <string>

#include "game/state/Singleton.h"

namespace game {

// Ads silence the music and bring it back. Does nothing in a scene without music.
void SetMusicVolume(float volume);

// The game's one bridge to the SDK: remote values, the ad controllers, and design events.
class SorvikManager : public Singleton<SorvikManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* IS_AD_Placement = "general_is";

    // Rewarded videos. The placement only names the design event.
    bool isRVAailable() const;
    void ShowRewardAds(std::string placement, Action onComplete, Action onFail);

    // Interstitials
    bool isIntersetialAvaialble(std::string_view placement) const;
    void ShowInterstitialAd(std::string placement, Action onComplete);
    void GetInterstitalAd();
    void CacheInterstitial();

    // The banner
    void ShowBanner(bool showBanner);
    void HideBanner();

    // Design events. Unlike AnalyticsManager's, they are sent from the first moment.
    void LogEvent(const std::string& eventName);
    void LogEvent_DesignEvent(const std::string& eventName) { LogEvent(eventName); }
    void Event_AdWatched(const std::string& eventName);
};

}  // namespace game
