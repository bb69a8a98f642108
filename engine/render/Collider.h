#pragma once

#include <limits>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

// A solid that rays can hit while it is live. It follows its node's transform and is on its node's layer.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    // How far along the ray it is entered. A ray that starts inside does not hit it.
    std::optional<float> DistanceAlong(const Ray& ray) const;

    Vec3 center{0};

private:
    // The ray is relative to the centre, in the node's space; its direction is not of unit length.
    virtual std::optional<float> Entry(const Ray& local) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 size{1};

private:
    std::optional<float> Entry(const Ray& local) const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float radius = 0.5f;

private:
    std::optional<float> Entry(const Ray& local) const override;
};

struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec3 point{0};
    float distance = 0;
};

// The nearest collider on those layers that the ray hits.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers,
                              float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace engine
