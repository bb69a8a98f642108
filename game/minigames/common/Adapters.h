#pragma once

#include "engine/audio/AudioSource.h"
#include "game/state/Forward.h"
#include "game/state/Singleton.h"

namespace Pendrel {

// The mini-games' roads to the main game's services. Each game's template brings its own four.

class OpsAdManager final : public game::Singleton<OpsAdManager> {
public:
    // Neither callback runs once the visit is over.
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::string eventName);
};

class OpsAnalyticsManager final : public game::Singleton<OpsAnalyticsManager> {
public:
    void LogEvent(const std::string& eventName) const;
};

class OpsHapticManger final : public game::Singleton<OpsHapticManger> {
public:
    void MediumHapticTouch() const;
};

// Follows the sound switches as they stood when the visit began. Every effect comes with a heavy pulse.
class OpsSoundManager final : public game::Singleton<OpsSoundManager> {
public:
    static void Describe(engine::TypeBuilder<OpsSoundManager>& type);

    void Init();
    void PlayMusic() { _musicAudioSource->Play(); }
    void PlaySfx(const engine::AudioClip& audioClip);
    void PlaySfx(int index) { PlaySfx(_audioClips[index]); }
    void PlayStarSfx() { PlaySfx(_startPlay); }
    void PlayGameover() { PlaySfx(_gameOver); }
    void PlayMergeSfx() { PlaySfx(_mergeSfx); }
    void PlayGoToNodeSfx() { PlaySfx(_gotoGridNodeSfx); }
    void PlayBtnClickSound() { PlaySfx(_buttonClickSfx); }
    void PlayAchievementSfx() { PlaySfx(_achievementSfx); }

private:
    engine::Ref<engine::AudioSource> _sfxAudioSource, _musicAudioSource;
    engine::AudioClip _startPlay, _gameOver, _mergeSfx, _gotoGridNodeSfx, _buttonClickSfx, _achievementSfx;
    engine::List<engine::AudioClip> _audioClips;
};

}  // namespace Pendrel
