#include "game/live/ads/SorvikManager.h"

#include "game/live/analytics/GameAnalytics.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"

namespace game {

void SetMusicVolume(float volume) {
    if (const auto sound = SoundManager::Instance()) sound->MusicSource->SetVolume(volume);
}

bool SorvikManager::isRVAailable() const {
    return true;
}

void SorvikManager::ShowRewardAds(std::string placement, Action onComplete, Action) {
    UIManager::Instance()->ResetTapAndHold2();
    Invoke(0.05f, [this, placement, onComplete] {
        Event_AdWatched("rv_watch");
        onComplete();
        LogEvent("rv_" + placement);
    });
}

bool SorvikManager::isIntersetialAvaialble(std::string_view) const {
    return false;
}

void SorvikManager::ShowInterstitialAd(std::string, Action) {}

void SorvikManager::GetInterstitalAd() {}

void SorvikManager::CacheInterstitial() {}

void SorvikManager::ShowBanner(bool) {}

void SorvikManager::HideBanner() {}

void SorvikManager::LogEvent(const std::string& eventName) {
    GameAnalytics::Send({eventName});
}

void SorvikManager::Event_AdWatched(const std::string& eventName) {
    engine::Console::Log("Ad Watched event: " + eventName);
    LogEvent(eventName);
}

}  // namespace game
