/*
 * Describes a body's settings for reflection; the velocity and the gathered force are left out,
 * being state that changes as the simulation runs.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
    type.Field("isKinematic", &Rigidbody2D::isKinematic);
    type.Field("mass", &Rigidbody2D::mass);
    type.Field("gravityScale", &Rigidbody2D::gravityScale);
    type.Field("linearDamping", &Rigidbody2D::linearDamping);
    type.Field("angularDamping", &Rigidbody2D::angularDamping);
}

}  // namespace engine
