#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace game {

class CameraShakeData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<CameraShakeData>& type);

    float shakeDuration = 0.5f;
    engine::Vec3 shakeMagnitude{0.05f, 0.05f, 0};
    float decreaseFactor = 1;  // how much faster than time the duration runs out
};

// Shakes its node about the place where it began. There is one at a time: a second destroys its own node.
class CameraShake final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraShake>& type);
    static engine::Ref<CameraShake> Instance() { return *instance_; }

    // Ignored during a shake.
    void Shake();

    engine::Ref<CameraShakeData> data;
    bool CanShake = true;

private:
    void OnCreate() override;
    engine::Routine Jolt();

    static inline engine::Static<engine::Ref<CameraShake>> instance_;
    engine::Vec3 originalPos{0};
    engine::RoutineHandle shaking_;
};

}  // namespace game
