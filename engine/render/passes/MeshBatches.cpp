/*
 * Sorts renderers into batches that can be drawn with one instanced call. A changed renderer waits
 * in the queued batch until Current works out its matrix, colour and bounds and files it by mesh,
 * material and layer. A renderer is in at most one batch and remembers its place there, which
 * makes removal quick. The batches are shared state, and whoever reads them gets them through
 * Current, which empties the queue first.
 */
#include "engine/render/passes/MeshBatches.h"

#include <map>
#include <tuple>

#include "engine/core/Guard.h"
#include "engine/core/Static.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct State {
    std::shared_ptr<MeshBatch> queued = std::make_shared<MeshBatch>();
    // Live renderers with nothing to show.
    std::shared_ptr<MeshBatch> idle = std::make_shared<MeshBatch>();
    std::vector<std::shared_ptr<MeshBatch>> drawn;
    // Weak, so that this index does not keep a batch alive once it has left drawn and its last
    // renderer has gone.
    std::map<std::tuple<const Mesh*, const Material*, int>, std::weak_ptr<MeshBatch>> byLook;
};

Static<State> state;

std::shared_ptr<MeshBatch> BatchFor(const MeshRenderer& renderer) {
    const int layer = renderer.GetNode()->Layer();
    std::weak_ptr<MeshBatch>& known = state->byLook[{renderer.GetMesh().Get(), renderer.GetMaterial().Get(), layer}];
    std::shared_ptr<MeshBatch> batch = known.lock();
    // A new asset may have the address of one that was unloaded.
    if (!batch || batch->mesh != renderer.GetMesh() || batch->material != renderer.GetMaterial()) {
        known = batch = std::make_shared<MeshBatch>(MeshBatch{renderer.GetMesh(), renderer.GetMaterial(), layer});
        state->drawn.push_back(batch);
    }
    return batch;
}

// The longest axis of the matrix scales the radius, so the sphere still encloses a mesh that is
// stretched unevenly: radius 2 under scales 1, 2 and 3 becomes 6.
Sphere Transformed(const Sphere& sphere, const Mat4& matrix) {
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    return {matrix * Vec4(sphere.centre, 1), sphere.radius * scale};
}

// Fills the gap with the last item, which takes constant time but changes the order.
template <class T>
void RemoveUnordered(std::vector<T>& items, std::size_t index) {
    items[index] = items.back();
    items.pop_back();
}

}  // namespace

void MeshBatches::Update(MeshRenderer& renderer) {
    if (renderer.batch_ != state->queued) Join(renderer, state->queued, {}, {});
}

void MeshBatches::Remove(MeshRenderer& renderer) {
    // Moving the pointer out marks the renderer as being in no batch, and keeps the batch alive
    // until the lists are done.
    const std::shared_ptr<MeshBatch> batch = std::move(renderer.batch_);
    if (!batch) return;
    const std::size_t place = renderer.placeInBatch_;
    // The last renderer is about to move into the gap, so it learns its new place first. With five
    // renderers, removing place 1 sends the one at 4 there. All three lists then make the same
    // move.
    batch->renderers.back()->placeInBatch_ = place;
    RemoveUnordered(batch->renderers, place);
    RemoveUnordered(batch->instances, place);
    RemoveUnordered(batch->bounds, place);
}

const std::vector<std::shared_ptr<MeshBatch>>& MeshBatches::Current() {
    // Goes through a copy, because Join takes renderers out of the queued list during the loop.
    for (MeshRenderer* renderer : std::vector(state->queued->renderers)) {
        // Parked as idle first, so a renderer without a mesh, or one whose filing throws, stays
        // there until its next Update instead of being tried again in every frame.
        Join(*renderer, state->idle, {}, {});
        try {
            if (renderer->mesh_) File(*renderer);
        } catch (...) {
            ReportCurrentException(renderer->Description());
        }
    }
    // A batch that leaves here may be destroyed, so the index is searched for expired entries only
    // when something was dropped.
    if (std::erase_if(state->drawn, [](const auto& batch) { return batch->renderers.empty() || !batch->mesh; }) > 0) {
        std::erase_if(state->byLook, [](const auto& entry) { return entry.second.expired(); });
    }
    return state->drawn;
}

void MeshBatches::Join(MeshRenderer& renderer, const std::shared_ptr<MeshBatch>& batch, const MeshInstance& instance,
                       const Sphere& bounds) {
    // Must come before batch_ and placeInBatch_ are overwritten, as Remove finds the old entry
    // through them.
    Remove(renderer);
    renderer.batch_ = batch;
    renderer.placeInBatch_ = batch->renderers.size();
    batch->renderers.push_back(&renderer);
    batch->instances.push_back(instance);
    batch->bounds.push_back(bounds);
}

void MeshBatches::File(MeshRenderer& renderer) {
    const Mat4 world = renderer.GetNode()->WorldMatrix() * renderer.fit_;
    // glm stores columns, so the transpose turns the matrix's rows into vectors that the shader
    // can use in dot products. The fourth row is left out, as it is (0, 0, 0, 1) for a world
    // matrix without projection.
    const Mat4 rows = glm::transpose(world);
    const Color shade = renderer.material_ ? renderer.material_->RampAt(renderer.rampPosition_) : Color::White();
    const Sphere bounds = Transformed(renderer.mesh_->Bounds(), world);
    // A mesh with no extent, or one scaled to nothing, remains idle.
    if (bounds.radius > 0)
        Join(renderer, BatchFor(renderer), {{rows[0], rows[1], rows[2]}, renderer.tint_ * shade}, bounds);
}

}  // namespace engine
