#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

// The simulation of every live Collider2D, in fixed steps of game time. A unit is a metre, and gravity pulls down y.
class Physics2D {
public:
    static constexpr float kStep = 1 / 120.f;

    // The engine calls this once a frame.
    static void Advance(float seconds);

private:
    friend class Collider2D;

    static void Add(Ref<Collider2D> collider);
};

}  // namespace engine
