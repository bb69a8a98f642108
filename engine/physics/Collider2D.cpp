/*
 * Describes the colliders' fields for reflection and enters a collider into the simulation when it
 * is enabled. Nothing here takes it out again: the simulation drops colliders that are no longer
 * live before each step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Field("friction", &Collider2D::friction);
    type.Field("bounciness", &Collider2D::bounciness);
}

void Collider2D::OnEnable() {
    // Does nothing for a collider that still has its body.
    Physics2D::Add(this);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::radius).Field("leastRadius", &CircleCollider2D::leastRadius);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::size);
}

}  // namespace engine
