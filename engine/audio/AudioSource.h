#pragma once

#include <list>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Plays one clip at a time, and any number of one-shots over it, until it is hidden. What is playing follows the
// engine's real time, so it is the same with and without a sound device.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    // Starts `clip`, or resumes it if it was paused. Playing what already plays changes nothing.
    void Play();
    void Pause();
    // Also ends the one-shots.
    void Stop();
    bool IsPlaying() const { return main_ && !paused_; }
    // Seconds into the clip.
    float Position() const { return main_ ? main_->position : 0; }

    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // These take effect at the next start.
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

private:
    struct Playback {
        // False once the sound has ended.
        bool Advance(float seconds);

        AudioClip clip;
        bool loop;
        float volumeScale;
        Speaker::Voice voice;
        float position = 0;
    };

    Playback Begin(const AudioClip& sound, bool looped, float volumeScale) const;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::optional<Playback> main_;
    std::list<Playback> oneShots_;
    bool paused_ = false;
    float volume_ = 1;
};

}  // namespace engine
