#pragma once

#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "game/state/Singleton.h"

namespace game {

// The positions in SoundManager::Clips.
enum class SFXSounds { Button, Disaster, EnergyEffect, ClaimMission, MissionComplete };

// Plays the game's short effects, while the player's sound switch is on, and holds its music.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr float kMusicVolume = 0.6f;
    static constexpr float kWholeClip = -1;

    static void Describe(engine::TypeBuilder<SoundManager>& type);

    // With a heavy pulse, also while the sound is off: PlaySFX(0) answers a button.
    void PlaySFX(int sfxNumber);
    // Without a pulse. The sound starts in the next frame, over any others.
    void PlaySFXOnly(int sfxNumber) { PlaySFX(static_cast<SFXSounds>(sfxNumber)); }
    void PlaySFX(SFXSounds clipType, float Duration = kWholeClip, bool IsLoop = false, float volume = 1);

    engine::List<engine::AudioClip> Clips;
    engine::Ref<engine::AudioSource> MusicSource;
    engine::Template SFXObjectTemplate;

private:
    void OnCreate() override;
    engine::Routine PlayNextFrame(SFXSounds clipType, float duration, bool loop, float volume);
};

// One playing effect, which removes its node when it is over.
class SFXObject : public engine::Component {
public:
    void Play(SFXSounds clipType, float duration, bool IsLoop, float volume);
    void Play(int clipNumber);
};

}  // namespace game
