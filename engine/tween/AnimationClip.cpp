/*
 * Reads animation keys from text and describes the fields of tracks and clips for reflection.
 * ParseList cuts a list at its semicolons, has ParseKey take each piece apart, and then checks the
 * order of the times, on which LengthOf relies.
 */
#include "engine/tween/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/TextValues.h"
#include "engine/reflect/Tokens.h"

namespace engine {
namespace {

Keyframe ParseKey(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("'" + std::string(text) + "' is not 'time: value'.");

    Keyframe key{.time = ReadText<float>(detail::Trimmed(text.substr(0, colon)))};
    std::string_view value = text.substr(colon + 1);
    // The colon is sought from the front and the tilde from the back, so a value may hold further
    // colons: "0.5: 1 ~Linear" gives the time 0.5, the value "1" and the easing Linear.
    if (const std::size_t tilde = value.rfind('~'); tilde != std::string_view::npos) {
        key.ease = ReadText<Easing>(detail::Trimmed(value.substr(tilde + 1)));
        value = value.substr(0, tilde);
    }
    key.value = detail::Trimmed(value);
    return key;
}

}  // namespace

std::vector<Keyframe> Keyframe::ParseList(std::string_view text) {
    std::vector<Keyframe> keys;
    for (std::string_view key : detail::Tokens(text, ";")) keys.push_back(ParseKey(key));
    // Equal times are refused as well: 0, 1, 1 throws.
    if (std::ranges::adjacent_find(keys, std::greater_equal(), &Keyframe::time) != keys.end()) {
        throw std::invalid_argument("The times of a track's keys must rise.");
    }
    return keys;
}

void ClipTrack::Describe(TypeBuilder<ClipTrack>& type) {
    type.Field("path", &ClipTrack::path)
        .Field("field", &ClipTrack::field)
        .Field("keys", &ClipTrack::keys)
        .Field("ease", &ClipTrack::ease);
}

float LengthOf(const std::vector<ClipTrack>& tracks) {
    float length = 0;
    for (const ClipTrack& track : tracks) {
        // Tracks without keys add nothing, so a clip with no keys at all has length 0.
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("tracks", &AnimationClip::tracks).Field("wrap", &AnimationClip::wrap);
}

}  // namespace engine
