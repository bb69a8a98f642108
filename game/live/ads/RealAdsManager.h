#pragma once

#include <functional>
#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// The game's ad policy: whether ads show at all, the one rewarded video that is under way, the banner and what
// follows an interstitial. It lasts for the whole run. Features ask for videos through WatchVideo.
class RealAdsManager : public Singleton<RealAdsManager> {
public:
    static void Describe(engine::TypeBuilder<RealAdsManager>& type);

    // Despite its name, true while ads ARE shown.
    bool IsAdsRemoved() const { return adsShown_ == 1; }
    void SetIsAdsRemoved(bool shown) { adsShown_ = shown ? 1 : 0; }

    // The current request, which ShowVideoAd plays. It is forgotten shortly after its end.
    std::function<void()> videoSuccess;
    std::function<void()> videoFail;
    std::string VideoPlacement;
    void ShowVideoAd();

    void ShowInterstitialAdForLevelUp();
    // Called when any interstitial has closed.
    void InterstitialCloseEvent();

    void DisplayBanner();
    void HideBanner();

    bool IsAlreadyLoaded = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnSucessRewardAd() { EndAd(std::exchange(videoSuccess, {})); }
    void OnFailRewardAd() { EndAd(std::exchange(videoFail, {})); }
    void OnSuccessISAd();
    void EndAd(const std::function<void()>& outcome);
    void DisableIsInVideo();

    engine::Saved<int> adsShown_{"IsAdsRemoved", 1};
};

}  // namespace game
