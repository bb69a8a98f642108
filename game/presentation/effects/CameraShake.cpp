/*
 * Jolts a node at random around its resting position until a countdown runs out, then puts it
 * back. Shake starts the routine only if CanShake is set and no earlier shake is running. The
 * settings come from a data asset, which must be assigned before the first shake.
 */
#include "game/presentation/effects/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

void CameraShakeData::Describe(TypeBuilder<CameraShakeData>& type) {
    type.Field("shakeDuration", &CameraShakeData::shakeDuration)
        .Field("shakeMagnitude", &CameraShakeData::shakeMagnitude)
        .Field("decreaseFactor", &CameraShakeData::decreaseFactor);
}

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
    type.Field("data", &CameraShake::data).Field("CanShake", &CameraShake::CanShake);
}

void CameraShake::OnCreate() {
    if (Instance()) return GetNode()->Destroy();
    instance_ = this;
    originalPos = GetNode()->LocalPosition();
}

void CameraShake::Shake() {
    if (CanShake && !shaking_.IsRunning()) shaking_ = StartRoutine(Jolt());
}

Routine CameraShake::Jolt() {
    // The countdown loses decreaseFactor seconds per second: a duration of 0.5 with a factor of 2
    // shakes for about 0.25 seconds.
    for (float remaining = data->shakeDuration; remaining > 0; remaining -= Time::Delta() * data->decreaseFactor) {
        const Vec3 jolt{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        // Each jolt starts from originalPos, not from the last jolt, so the offsets don't add up.
        GetNode()->SetLocalPosition(originalPos + jolt * data->shakeMagnitude);
        co_await NextFrame();
    }
    GetNode()->SetLocalPosition(originalPos);
}

}  // namespace game
