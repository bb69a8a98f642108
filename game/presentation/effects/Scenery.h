#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

// Things that move by themselves to keep the sky alive. Speeds of turning are in degrees a second.
namespace game {

// Turns about the view axis.
class RotateMe final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RotateMe>& type);

    float Speed = -60;

private:
    void OnUpdate() override;
};

// Turns about each axis at a speed of its own.
class ObjectRotation final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ObjectRotation>& type);

    engine::Vec3 rotationVector{0};

private:
    void OnUpdate() override;
};

// Turns about the chosen axes.
class RotateOnly final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RotateOnly>& type);

    float speed = 180;
    bool RotateInX = false, RotateInY = false, RotateInZ = false;
    bool IsRotationEffectedByPrefs = false;  // rests while the planet does
    bool IsRandomRotation = false;           // at any speed up to `speed`, either way

private:
    void OnStart() override;
    void OnUpdate() override;
};

class UFOOnOffLights final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UFOOnOffLights>& type);

    engine::Ref<engine::Node> g_UFOLights;

private:
    void OnStart() override;
};

// Gives the clip on its node a speed of its own after a while, so that copies of a creature fall out of step.
class AnimationSpeed final : public engine::Component {
public:
    float animSpeedControl = 1;

private:
    void OnStart() override { Invoke(4, &AnimationSpeed::PickSpeed); }
    void PickSpeed();
};

// Now and then carries one of its meteors across the sky.
class BringRandomMeteor final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BringRandomMeteor>& type);

    NodeList Meteors;

private:
    // Not at the start alone: a mini-game hides the sky, which ends the routine.
    void OnEnable() override { StartRoutine(Loop()); }
    engine::Routine Loop();
    void ShowOnly(int index);
};

}  // namespace game
