#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/AnimationClip.h"

namespace engine {

// Plays keyframes on its node and the nodes below: its own tracks, or a shared clip.
//
//     <ClipPlayer wrap="Loop">
//       <tracks>
//         <item path="Hand" field="scale" keys="0: 1; 0.2: 0.8 ~OutQuad; 0.8: 1"/>
//         <item path="Ring" field="Image.color" keys="0: white; 0.8: #FFFFFF00" ease="InSine"/>
//       </tracks>
//     </ClipPlayer>
class ClipPlayer final : public Component {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    // These show the first frame at once. They throw if a track names something that is not there.
    void Play();
    void Play(Ref<AnimationClip> other);
    // Leaves the fields as they are. Hiding the node also stops it.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    // What Play() plays: the clip if there is one, or else the tracks.
    Ref<AnimationClip> clip;
    std::vector<ClipTrack> tracks;
    ClipWrap wrap = ClipWrap::Once;

    // Plays each time the node is shown.
    bool autoPlay = true;
    bool realTime = false;
    float speed = 1;
    // Raised when a clip that plays once has reached its end.
    Delegate<> onFinished;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    void Begin(const std::vector<ClipTrack>& source, ClipWrap sourceWrap);
    void Show(float time) const;

    std::vector<std::function<void(float time)>> bound_;
    ClipWrap playingWrap_ = ClipWrap::Once;
    float length_ = 0;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
