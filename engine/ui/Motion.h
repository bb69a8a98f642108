#pragma once

#include "engine/scene/Component.h"

// Small decorations that screens ask for in their files. They run on real time, so they also move in a paused game.
namespace engine {

template <class T>
class TypeBuilder;

// Springs its node to full size each time it is shown.
class PopIn final : public Component {
private:
    void OnEnable() override;
    Routine Grow();
};

// Turns its node about z for as long as it is shown.
class Spin final : public Component {
public:
    static void Describe(TypeBuilder<Spin>& type);

    float degreesPerSecond = 90;

private:
    void OnUpdate() override;
};

}  // namespace engine
