#include "engine/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten percent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each twice as wide and four times as high as the one before; the last is cut at its top.
float InBounce(float t) {
    const float elevenths = t * 11;
    const auto arc = [elevenths](float centre, float halfWidth) {
        return (halfWidth * halfWidth - (elevenths - centre) * (elevenths - centre)) / 16;
    };
    if (elevenths < 1) return arc(0.5f, 0.5f);
    if (elevenths < 3) return arc(2, 1);
    if (elevenths < 7) return arc(5, 2);
    return arc(11, 4);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / kPeriod);
}

// The "in" form of each family, in the order of Easing. The other two forms are mirrored from it.
constexpr std::array<float (*)(float), 8> kFamilies = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kHalfTurn / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    InBack,
    InBounce,
    InElastic,
};

}  // namespace

float Ease(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (easing == Easing::Linear) return t;

    enum Form { In, Out, InOut, FormCount };
    const int index = static_cast<int>(easing) - 1;
    const auto easeIn = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
        case In: return easeIn(t);
        case Out: return 1 - easeIn(1 - t);
        default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

}  // namespace engine
