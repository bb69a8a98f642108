#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tween/Easing.h"

namespace engine {

struct Keyframe {
    float time = 0;
    // As a file would give it for the track's field.
    std::string value;
    // On the way to this key, in place of the track's own.
    std::optional<Easing> ease;

    // "time: value [~Easing]", parted by semicolons. Throws unless the times rise.
    static std::vector<Keyframe> ParseList(std::string_view text);
};

// The course of one field over time. Numbers, vectors and colours are blended; anything else switches at its key.
struct ClipTrack {
    static void Describe(TypeBuilder<ClipTrack>& type);

    // From the player's node down; empty for that node itself.
    std::string path;
    // "position", "rotation" (Euler degrees), "scale", "active", or a component's field, such as "Image.color".
    std::string field;
    std::vector<Keyframe> keys;
    Easing ease = Easing::Linear;
};

enum class ClipWrap { Once, Loop, PingPong };

// The time of the last key.
float LengthOf(const std::vector<ClipTrack>& tracks);

// Tracks that several players share, or that code chooses between.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length() const { return LengthOf(tracks); }

    std::vector<ClipTrack> tracks;
    ClipWrap wrap = ClipWrap::Once;
};

}  // namespace engine
