#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

struct MeshBatch;

// Shows a mesh at its node. Renderers that share a mesh and a material are drawn in one call, and one that stays as it
// is does no work. Without a material it shows the mesh's own colours, lit.
class MeshRenderer : public Component {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);
    ~MeshRenderer() override;

    const Ref<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(Ref<Mesh> mesh);
    const Ref<Material>& GetMaterial() const { return material_; }
    void SetMaterial(Ref<Material> material);

    // What sets this renderer apart from the others of its material.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    float RampPosition() const { return rampPosition_; }
    void SetRampPosition(float position);
    // Places the mesh within the node, and may shear it; the node's children are not affected.
    const Mat4& Fit() const { return fit_; }
    void SetFit(const Mat4& fit);

private:
    friend class MeshBatches;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void Changed();

    Ref<Mesh> mesh_;
    Ref<Material> material_;
    Color tint_;
    float rampPosition_ = 0;
    Mat4 fit_{1};

    std::shared_ptr<MeshBatch> batch_;
    std::size_t placeInBatch_ = 0;
};

// A solid ball at its node, such as a planet's core: what is wholly behind it is not drawn at all.
class Occluder : public Component {
public:
    static void Describe(TypeBuilder<Occluder>& type);

    Sphere InWorld() const;

    float radius = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
