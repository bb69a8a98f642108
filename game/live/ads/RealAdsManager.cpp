/*
 * Carries out the ad policy: it starts rewarded videos and level-up interstitials through
 * SorvikManager and tidies up when they end. A video request waits in videoSuccess, videoFail and
 * VideoPlacement, which must be filled before ShowVideoAd is called. Endings come through EndAd,
 * which restores the music, schedules the clearing of the request and then runs the outcome. The
 * banner is first asked for fifteen seconds after the start.
 */
#include "game/live/ads/RealAdsManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/store/StoreManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

constexpr float kFirstBannerDelay = 15;
constexpr float kForgetRequestDelay = 0.5f;

}  // namespace

void RealAdsManager::Describe(engine::TypeBuilder<RealAdsManager>& type) {
    type.Method("ShowInterstitialAdForLevelUp", &RealAdsManager::ShowInterstitialAdForLevelUp);
}

void RealAdsManager::OnCreate() {
    GetNode()->SetPersistent(true);
}

void RealAdsManager::OnStart() {
    Invoke(kFirstBannerDelay, &RealAdsManager::DisplayBanner);
}

void RealAdsManager::ShowVideoAd() {
    // The clearing that an earlier ad left pending must not take this request with it.
    CancelInvoke(&RealAdsManager::DisableIsInVideo);

    const auto bridge = SorvikManager::Instance();
    const auto earth = GameManager::Instance();
    // With no bridge or no ready video, the failure callback runs first and the popup opens after
    // it; the request is not counted as a started video.
    if (!bridge || !bridge->isRVAailable()) {
        OnFailRewardAd();
        earth->OpenPopup(GetText("new_text_434"), GetText("new_text_241"));
        return;
    }

    // A show can fail inside the call, so whatever the failure undoes is done first.
    AnalyticsManager::Instance()->RewardedVideosWatched += 1;
    earth->lastEvent = LastEvent::WatchVideo;
    earth->IsInRewardedAd = true;
    SetMusicVolume(0);
    bridge->ShowRewardAds(VideoPlacement, [this] { OnSucessRewardAd(); }, [this] { OnFailRewardAd(); });
}

void RealAdsManager::ShowInterstitialAdForLevelUp() {
    const auto bridge = SorvikManager::Instance();
    if (!bridge || !bridge->isIntersetialAvaialble(SorvikManager::IS_AD_Placement)) return;
    if (IsAdsRemoved()) {
        AnalyticsManager::Instance()->LogInterstitialShownEvent("levelup");
        UIManager::Instance()->ResetTapAndHold2();
        SetMusicVolume(0);
    }
    bridge->ShowInterstitialAd(SorvikManager::IS_AD_Placement, [this] { OnSuccessISAd(); });
}

void RealAdsManager::OnSuccessISAd() {
    engine::Console::Log("IS SUccess");
    EndAd({});
}

// Reached when an interstitial closes, whether or not it was shown with a callback, so it ends the
// ad itself. The next one is loaded here, and the store's offer follows only while ads are shown.
void RealAdsManager::InterstitialCloseEvent() {
    EndAd({});
    SorvikManager::Instance()->CacheInterstitial();
    if (IsAdsRemoved()) StoreManager::Instance()->ShowNoAdsScreenObj();
}

// The outcome comes last, since it may ask for the next video.
void RealAdsManager::EndAd(const std::function<void()>& outcome) {
    SetMusicVolume(SoundManager::kMusicVolume);
    // Scheduled before the outcome runs, so that a ShowVideoAd made inside the outcome can cancel
    // it. Scheduled afterwards, it would wipe the new request half a second later.
    Invoke(kForgetRequestDelay, &RealAdsManager::DisableIsInVideo);
    if (outcome) outcome();
}

// The callback that ran was already taken out by std::exchange; this drops its unused partner and
// whatever that one captured.
void RealAdsManager::DisableIsInVideo() {
    if (const auto earth = GameManager::Instance()) earth->IsInRewardedAd = false;
    videoSuccess = {};
    videoFail = {};
    VideoPlacement.clear();
}

void RealAdsManager::DisplayBanner() {
    engine::Console::Log(engine::Concat("BANNER DISPLAYED : ", IsAdsRemoved()));
    if (!IsAdsRemoved()) return;
    engine::Console::Log("BANNER DISPLAYED");
    engine::Console::Log("Banner Ads");
    if (const auto bridge = SorvikManager::Instance()) bridge->ShowBanner(true);
}

void RealAdsManager::HideBanner() {
    if (const auto bridge = SorvikManager::Instance()) bridge->HideBanner();
}

}  // namespace game
