#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Forward.h"

// Effects that draw the eye to a part of the interface.
namespace game {

// Sweeps its node, a shine, across the masked button that is its parent. It waits while that button is greyed
// out or has "Disable" in its sprite's name, and removes itself on a low-end device.
class ButtonShineEffect final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonShineEffect>& type);

    void ButtonShine();
    void Disable();

    float XMin = -140, XMax = 220;
    float time = 1;
    bool IsDisableAfterOne = false;

private:
    void OnEnable() override;
    engine::Routine ShineWhenUsable();
    bool LooksDisabled() const;
    void Remove();

    engine::Tween sweep_;
};

// Fades the label on its node out and in, for as long as it is enabled.
class FadeInOut final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FadeInOut>& type);

    float speed = 0.5f;
    bool IsYellowColor = false;  // yellow while it fades, and white afterwards

private:
    void OnCreate() override;
    void OnEnable() override { loop_ = StartRoutine(Loop()); }
    void OnDisable() override;
    engine::Routine Loop();

    engine::Color col;
    engine::RoutineHandle loop_;
    engine::Tween fade_;
};

// Moves an icon round a small ellipse and tilts it, like a magnifying glass at work.
class SearchIconAnimator final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SearchIconAnimator>& type);

    void Play();
    void Stop();
    void SetAngle(float angle);

    float radius = 6;
    float tiltAngle = 12;
    float loopDuration = 1.6f;

private:
    void OnCreate() override { basePos = GetNode()->LocalPosition(); }
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    engine::Vec3 basePos{0};
    engine::Tween tween;
};

// Swells its node by a tenth and back, for ever, taking `speed` seconds each way.
class ZoomInOut final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ZoomInOut>& type);

    float speed = 1;

private:
    void OnStart() override;
};

// The same swell for a pointing hand, while it is shown.
class HandAnim final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override { pulse_.Cancel(); }

    engine::Tween pulse_;
};

}  // namespace game
