#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Lets the simulation move its node in the x-y plane, with the shape of the node's Collider2D.
// Moving the node from code takes the body along.
class Rigidbody2D : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody2D>& type);

    // Acts during the next step.
    void AddForce(Vec2 force) { force_ += force; }

    // A kinematic body pushes others, but feels neither them nor gravity.
    bool isKinematic = false;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    Vec2 velocity{0};

private:
    friend class PhysicsBody;

    Vec2 force_{0};
};

}  // namespace engine
