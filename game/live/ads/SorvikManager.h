#pragma once

#include <map>

#include "game/live/ads/RemoteValues.h"
#include "game/state/Singleton.h"

namespace Velmora::Advertisements {
class IBannerController;
class IInterstitialAdResult;
class IInterstitialController;
class IRewardedAdResult;
class IRewardedController;
}  // namespace Velmora::Advertisements

namespace game {

// Ads silence the music and bring it back. Does nothing in a scene without music.
void SetMusicVolume(float volume);

// The game's one bridge to the SDK: remote values, the ad controllers, and design events. It shows what it is asked
// to, and checks only that ads are on. Without the SDK nothing is ever ready.
class SorvikManager : public Singleton<SorvikManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* IS_AD_Placement = "general_is";

    // Rewarded videos. One of the two callbacks runs, once: the first only for a video that was watched to its end.
    // The placement only names the design event.
    bool isRVAailable() const;
    void ShowRewardAds(std::string placement, Action onComplete, Action onFail);

    // Interstitials. Only the form without a placement minds whether ads are on.
    bool isIntersetialAvaialble(std::string_view placement) const;
    bool isIntersetialAvaialble() const;
    // If none is ready it loads one, and the callback waits for the next close.
    void ShowInterstitialAd(std::string placement, Action onComplete);
    void ShowInterstitialAd(std::string placement);
    void GetInterstitalAd();
    void CacheInterstitial();

    // The banner
    void ShowBanner(bool showBanner);
    void HideBanner();

    // Design events. Unlike AnalyticsManager's, they are sent from the first moment.
    void LogEvent(const std::string& eventName, std::map<std::string, std::string> fields = {});
    void LogEvent_DesignEvent(const std::string& eventName) { LogEvent(eventName); }
    void Event_AdWatched(const std::string& eventName);
    // Counts one more ad of this run, and reports the milestones.
    void AdWatched();
    void AF_Revenue_Events(const std::string& currency, const std::string& revenue, const std::string& quantity,
                           const std::string& content_id);

    // Remote values, read a second after the fetch has ended. These four steer nothing.
    RemoteValues firebaseRCData;
    int interstitialInterval_secsValue = 0;
    int betweenAds_Value = 0;
    bool notouch_ad_active = false;
    bool ios_review_active = false;

    int TimeSeconds = 0;  // since the start, or the end of the last full-screen ad

private:
    void OnStart() override;
    void OnFocus(bool focused) override;

    void InitializeSorvik();
    void SetRemoteOrLocalValues(bool isLocal);
    void GetUniversalData();

    void InitAds();
    void ListenToBanner();
    void BannerDisplay();
    void OnVideoFinished(const Velmora::Advertisements::IRewardedAdResult& result);
    void Sorvik_VideoSuccessEvent();
    void Sorvik_VideoFailEvent();
    void Sorvik_InterstitialCloseEvent(const Velmora::Advertisements::IInterstitialAdResult& result);

    std::shared_ptr<Velmora::Advertisements::IRewardedController> rvController_;
    std::shared_ptr<Velmora::Advertisements::IInterstitialController> interstitialController_;
    std::shared_ptr<Velmora::Advertisements::IBannerController> bannerController_;

    // An interstitial has a callback of its own, so that its close can never pay a video's reward.
    Action onVideoComplete_;
    Action onVideoFail_;
    Action onInterstitialClosed_;
    std::string placeMentRV_;
    std::string placeMentInter_;
    int adsWatched_ = 0;
};

// Switches a node on as the scene is created.
class SorvikConsent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SorvikConsent>& type);

    engine::Ref<engine::Node> startObject;

private:
    void OnCreate() override { startObject->SetActive(true); }
};

}  // namespace game
