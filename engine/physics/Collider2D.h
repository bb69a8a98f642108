#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// A solid shape around its node, which follows the node's scale. Without a Rigidbody2D it is a wall.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    // These two are read when the collider is enabled.
    float friction = 0.4f;
    float bounciness = 0;

    // Raised with the other collider for each new contact, on both sides, after the step that found it.
    Delegate<Ref<Collider2D>> Touched;

protected:
    Collider2D() = default;

private:
    void OnEnable() override;
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    float radius = 0.5f;
    // In world units: what is left of it at any scale, for a thing that grows from nothing.
    float leastRadius = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    Vec2 size{1};
};

}  // namespace engine
