/*
 * Tracks one main playback and a list of one-shots, each pairing a device voice with a position
 * that OnUpdate moves on by real time. That position, not the voice, decides when a sound has
 * ended. Starting a sound takes a clip, an enabled component and an active node, and disabling the
 * component stops everything.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!clip || !Enabled() || !GetNode()->ActiveInHierarchy()) return;
    // A playback of the same clip is kept with its position, which is how a paused one resumes. A
    // changed clip replaces it and starts from the beginning.
    if (!main_ || main_->clip != clip) main_ = Begin(clip, loop, 1);
    paused_ = false;
    main_->voice.SetPaused(false);
}

void AudioSource::Pause() {
    paused_ = true;
    if (main_) main_->voice.SetPaused(true);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (sound && Enabled() && GetNode()->ActiveInHierarchy()) oneShots_.push_back(Begin(sound, false, volumeScale));
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (main_) main_->voice.SetVolume(volume_);
    // Each shot keeps its own scale: at volume 0.5, a shot scaled by 0.5 plays at 0.25.
    for (Playback& shot : oneShots_) shot.voice.SetVolume(volume_ * shot.volumeScale);
}

AudioSource::Playback AudioSource::Begin(const AudioClip& sound, bool looped, float volumeScale) const {
    return {sound, looped, volumeScale, Speaker::Voice(sound.File(), looped, volume_ * volumeScale)};
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnUpdate() {
    const float seconds = Time::RealDelta();
    // IsPlaying is false during a pause, so the main position stands still, while one-shots run
    // on.
    if (IsPlaying() && !main_->Advance(seconds)) main_.reset();
    oneShots_.remove_if([&](Playback& shot) { return !shot.Advance(seconds); });
}

bool AudioSource::Playback::Advance(float seconds) {
    position += seconds;
    if (position < clip.Length()) return true;
    if (loop) {
        position = Repeat(position, clip.Length());
    } else {
        // Without this, the voice's destructor would halt the channel when the caller drops the
        // playback, cutting off what is still buffered.
        voice.Release();
    }
    return loop;
}

}  // namespace engine
