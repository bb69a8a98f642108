/*
 * Animates node transforms: a routine started on enable sets the scale once per frame until its
 * time is up, and an update turns a node by its speed times the frame's length.
 */
#include "engine/ui/Motion.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr double kPopSeconds = 0.18;
constexpr float kPopStartScale = 0.88f;

// From 0 to 1, a little past it on the way.
float Overshoot(float t) {
    // At t = 0, left is -1 and the result is 1 - 2.7 + 1.7 = 0; the peak is about 1.1, near t =
    // 0.58.
    const float left = t - 1;
    return 1 + left * left * (2.7f * left + 1.7f);
}

}  // namespace

void PopIn::OnEnable() {
    StartRoutine(Grow());
}

Routine PopIn::Grow() {
    for (const double start = Time::Real(); Time::Real() - start < kPopSeconds;) {
        const auto progress = static_cast<float>((Time::Real() - start) / kPopSeconds);
        GetNode()->SetLocalScale(Vec3(Lerp(kPopStartScale, 1.f, Overshoot(progress))));
        co_await NextFrame();
    }
    // The loop stops once the time is up, usually short of a step at exactly 1, so the full size
    // is set here.
    GetNode()->SetLocalScale(Vec3(1));
}

void Spin::Describe(TypeBuilder<Spin>& type) {
    type.Field("degreesPerSecond", &Spin::degreesPerSecond);
}

void Spin::OnUpdate() {
    GetNode()->Rotate({0, 0, degreesPerSecond * Time::RealDelta()});
}

}  // namespace engine
