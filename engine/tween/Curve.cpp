/*
 * Builds a curve from keys whose times rise, then evaluates it by finding the two keys around a
 * time and blending between them. The constructor's check lets Evaluate search by bisection and
 * divide by the time between neighbours. Slopes are worked out from the keys on every call, so
 * nothing else is stored.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Equal times are refused too, since they would make a span of zero to divide by.
    if (std::ranges::adjacent_find(keys_, std::greater_equal(), &Key::time) != keys_.end()) {
        throw std::invalid_argument("The times of a curve's keys must rise.");
    }
}

Curve Curve::Parse(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    std::vector<Key> keys;
    // Skipping white space here lets trailing blanks end the loop; a blank text gives a curve
    // without keys.
    while (!(stream >> std::ws).eof()) {
        Key key;
        char separator = 0;
        if (!(stream >> key.time >> separator >> key.value) || separator != ':') {
            throw std::invalid_argument("'" + std::string(text) + "' is not a list of time:value keys.");
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) throw std::logic_error("The curve has no keys.");
    // Written as a negation so that NaN also stops here instead of reaching the search.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key& from = keys_[next - 1];
    const float span = keys_[next].time - from.time;
    const float rise = keys_[next].value - from.value;
    const float t = (time - from.time) / span;

    // A cubic Hermite segment, written as the straight line plus what the two slopes bend it by.
    const float bend = (1 - t) * (SlopeAt(next - 1) * span - rise) - t * (SlopeAt(next) * span - rise);
    // With keys 0:0, 1:1 and 2:0, time 0.5 has slopes 1 and 0, so bend is 0.5 and the result
    // 0.625.
    return from.value + t * rise + t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t key) const {
    const auto secantAfter = [this](std::size_t index) {
        return (keys_[index + 1].value - keys_[index].value) / (keys_[index + 1].time - keys_[index].time);
    };
    if (key == 0) return secantAfter(0);
    if (key == keys_.size() - 1) return secantAfter(key - 1);

    // The harmonic mean, level at a turning point, keeps each segment between its two keys.
    const float before = secantAfter(key - 1);
    const float after = secantAfter(key);
    // Secants 1 and 3 give 1.5. Equal signs also mean that the sum cannot cancel to zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
