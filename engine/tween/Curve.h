#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

// A function through keyed points: smooth, never overshooting its keys, and level before the first and after the
// last. Two keys give a straight line. In XML: growth="0:0.02 0.5:0.03 1:0.1".
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    // Throws unless the times rise.
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    static Curve Parse(std::string_view text);

    // False for a curve without keys, which cannot be evaluated.
    explicit operator bool() const { return !keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

    // Throws if there are no keys.
    float Evaluate(float time) const;
    float EvaluateOr(float time, float fallback) const { return *this ? Evaluate(time) : fallback; }

    bool operator==(const Curve&) const = default;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Key> keys_;
};

}  // namespace engine
