/*
 * Passes the mini-games' requests for ads, analytics, haptics and sound on to the main game's
 * singletons. Most calls go straight through and keep nothing. The sound part has its own two
 * audio sources, and Init must run before the first sound, or the player's switches have no effect
 * on it.
 */
#include "game/minigames/common/Adapters.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/HapticTouchManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"

namespace Pendrel {

using namespace engine;

void OpsAdManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                  std::string eventName) {
    // Wraps a callback so that the visit is tested when the video reports back, not when it is
    // asked for. An empty callback is skipped, so either one may be left out.
    const auto duringVisit = [visit = Ref(this)](std::function<void()> call) {
        return [visit, call] {
            if (visit && call) call();
        };
    };
    game::SoundManager::Instance()->PlaySFX(0);
    game::WatchVideo(std::move(eventName), duringVisit(std::move(onSuccess)), duringVisit(std::move(onFail)));
}

void OpsAnalyticsManager::LogEvent(const std::string& eventName) const {
    // With no analytics manager the event is dropped.
    if (const auto analytics = game::AnalyticsManager::Instance()) analytics->LogBasicGAEvent(eventName);
}

void OpsHapticManger::MediumHapticTouch() const {
    game::HapticTouchManager::LightHapticTouch();
}

void OpsSoundManager::Describe(TypeBuilder<OpsSoundManager>& type) {
    type.Field("_sfxAudioSource", &OpsSoundManager::_sfxAudioSource)
        .Field("_musicAudioSource", &OpsSoundManager::_musicAudioSource)
        .Field("_startPlay", &OpsSoundManager::_startPlay)
        .Field("_gameOver", &OpsSoundManager::_gameOver)
        .Field("_mergeSfx", &OpsSoundManager::_mergeSfx)
        .Field("_gotoGridNodeSfx", &OpsSoundManager::_gotoGridNodeSfx)
        .Field("_buttonClickSfx", &OpsSoundManager::_buttonClickSfx)
        .Field("_achievementSfx", &OpsSoundManager::_achievementSfx)
        .Field("_audioClips", &OpsSoundManager::_audioClips);
}

// Mutes by volume and reads the switches only here, so a switch changed later goes unnoticed until
// the next Init. It never raises a volume again.
void OpsSoundManager::Init() {
    const auto settings = game::UIManager::Instance();
    if (!settings->IsSFXOn) _sfxAudioSource->SetVolume(0);
    if (!settings->IsMusicOn) _musicAudioSource->SetVolume(0);
}

void OpsSoundManager::PlaySfx(const AudioClip& audioClip) {
    // The pulse does not depend on the sound switch: with effects muted, the clip plays at volume
    // zero and the pulse still comes.
    game::HapticTouchManager::HeavyHapticTouch();
    _sfxAudioSource->PlayOneShot(audioClip);
}

}  // namespace Pendrel
