#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class Batcher;

// The base of the flat things that stand in the world: sprites, texts, particles. A camera draws them by rising
// sorting order and then from far to near. Those of a negative order lie under its meshes and the rest over them,
// except that one whose node is behind an Occluder is hidden.
class FlatRenderer : public Component {
public:
    static void Describe(TypeBuilder<FlatRenderer>& type);

    virtual void Draw(Batcher& batcher, const Camera& camera) = 0;

    int sortingOrder = 0;
    bool facesCamera = false;

protected:
    // From the node's x-y plane to the canvas, for Batcher::SetTransform.
    Mat4 ToCanvas(const Camera& camera) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
