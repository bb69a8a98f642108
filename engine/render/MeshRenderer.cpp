/*
 * Keeps what the mesh batches hold about a renderer in step with its mesh, material, tint, ramp
 * position, fit and transform. A setter stores its value and calls Changed, which passes the
 * renderer on only while it has a batch; enabling it does so in any case, and disabling or
 * destroying it takes it out. An Occluder is listed in a live set while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LiveSet.h"
#include "engine/render/passes/MeshBatches.h"
#include "engine/scene/Node.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    // Setters instead of plain fields, so that a value set through reflection reaches the batch
    // too.
    type.Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh)
        .Property("material", &MeshRenderer::GetMaterial, &MeshRenderer::SetMaterial)
        .Property("tint", &MeshRenderer::Tint, &MeshRenderer::SetTint)
        .Property("rampPosition", &MeshRenderer::RampPosition, &MeshRenderer::SetRampPosition);
}

MeshRenderer::~MeshRenderer() {
    MeshBatches::Remove(*this);
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    mesh_ = std::move(mesh);
    Changed();
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    material_ = std::move(material);
    Changed();
}

void MeshRenderer::SetTint(Color tint) {
    tint_ = tint;
    Changed();
}

void MeshRenderer::SetRampPosition(float position) {
    rampPosition_ = position;
    Changed();
}

void MeshRenderer::SetFit(const Mat4& fit) {
    fit_ = fit;
    Changed();
}

void MeshRenderer::OnEnable() {
    MeshBatches::Update(*this);
}

void MeshRenderer::OnDisable() {
    MeshBatches::Remove(*this);
}

void MeshRenderer::OnTransformChanged() {
    Changed();
}

void MeshRenderer::Changed() {
    if (batch_) MeshBatches::Update(*this);
}

void Occluder::Describe(TypeBuilder<Occluder>& type) {
    type.Field("radius", &Occluder::radius);
}

Sphere Occluder::InWorld() const {
    const Vec3 scale = glm::abs(GetNode()->WorldScale());
    // The smallest scale keeps the ball within an unevenly scaled node: a radius of 0.5 at scale
    // (2, 1, -3) stays 0.5.
    return {GetNode()->Position(), radius * std::min({scale.x, scale.y, scale.z})};
}

void Occluder::OnEnable() {
    LiveSet<Occluder>::Add(this);
}

void Occluder::OnDisable() {
    LiveSet<Occluder>::Remove(this);
}

}  // namespace engine
