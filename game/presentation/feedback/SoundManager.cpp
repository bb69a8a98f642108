/*
 * Starts the music and plays each effect on a node of its own, made from a template, so that
 * effects can overlap. The int overload and PlaySFXOnly both end in the SFXSounds overload, which
 * looks at the player's switch and starts a routine. One frame later that routine creates the
 * object, and SFXObject picks the clip, plays it and sets the time at which its node goes.
 */
#include "game/presentation/feedback/SoundManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/feedback/HapticTouchManager.h"
#include "game/presentation/hud/UIManager.h"

namespace game {

using namespace engine;

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Field("Clips", &SoundManager::Clips)
        .Field("MusicSource", &SoundManager::MusicSource)
        .Field("SFXObjectTemplate", &SoundManager::SFXObjectTemplate)
        .Method("PlaySFX", static_cast<void (SoundManager::*)(int)>(&SoundManager::PlaySFX))
        .Method("PlaySFXOnly", &SoundManager::PlaySFXOnly);
}

void SoundManager::OnCreate() {
    MusicSource->Play();
}

void SoundManager::PlaySFX(int sfxNumber) {
    HapticTouchManager::HeavyHapticTouch();
    PlaySFXOnly(sfxNumber);
}

void SoundManager::PlaySFX(SFXSounds clipType, float Duration, bool IsLoop, float volume) {
    if (UIManager::Instance()->IsSFXOn) StartRoutine(PlayNextFrame(clipType, Duration, IsLoop, volume));
}

Routine SoundManager::PlayNextFrame(SFXSounds clipType, float duration, bool loop, float volume) {
    co_await NextFrame();
    Instantiate(SFXObjectTemplate)->Get<SFXObject>()->Play(clipType, duration, loop, volume);
}

void SFXObject::Play(SFXSounds clipType, float duration, bool IsLoop, float volume) {
    const Ref<AudioSource> source = GetNode()->Get<AudioSource>();
    source->clip = SoundManager::Instance()->Clips[static_cast<int>(clipType)];
    source->loop = IsLoop;
    source->SetVolume(volume);
    source->Play();
    // A duration of kWholeClip is replaced by the clip's length. A looping sound with that default
    // therefore ends after one pass; it needs a duration of its own to repeat.
    GetNode()->DestroyAfter(duration == SoundManager::kWholeClip ? source->clip.Length() : duration);
}

void SFXObject::Play(int clipNumber) {
    // The extra second keeps the node beyond the clip's end: a clip of 2 seconds gives 3.
    const float seconds = SoundManager::Instance()->Clips[clipNumber].Length() + 1;
    Play(static_cast<SFXSounds>(clipNumber), seconds, false, 1);
}

}  // namespace game
