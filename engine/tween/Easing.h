#pragma once

namespace engine {

// How progress is spread over the time of a tween or between two keys.
// clang-format off
enum class Easing {
    Linear,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InSine,    OutSine,    InOutSine,
    InExpo,    OutExpo,    InOutExpo,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

// The progress at time t: exactly 0 up to t = 0 and exactly 1 from t = 1. Back and elastic overshoot in between.
float Ease(Easing easing, float t);

}  // namespace engine
