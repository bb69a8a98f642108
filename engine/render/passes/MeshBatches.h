#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

// One drawn copy of a mesh, as the vertex shader reads it.
struct MeshInstance {
    Vec4 rows[3];
    Color color;
};

// The live renderers of one mesh and material on one layer. The three lists run in step.
struct MeshBatch {
    Ref<Mesh> mesh;
    Ref<Material> material;
    int layer = 0;

    std::vector<MeshRenderer*> renderers;  // each takes itself out before it dies
    std::vector<MeshInstance> instances;
    std::vector<Sphere> bounds;

    gl::Handle instanceBuffer{gl::Kind::Buffer};
};

// Keeps every live MeshRenderer in its batch. A change only queues the renderer, so a run that never draws does no
// more than that.
class MeshBatches {
public:
    static void Update(MeshRenderer& renderer);
    static void Remove(MeshRenderer& renderer);

    // Files the queued renderers, and gives the batches that are not empty, oldest first.
    static const std::vector<std::shared_ptr<MeshBatch>>& Current();

private:
    static void Join(MeshRenderer& renderer, const std::shared_ptr<MeshBatch>& batch, const MeshInstance& instance,
                     const Sphere& bounds);
    static void File(MeshRenderer& renderer);
};

}  // namespace engine
