#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/SmoothTarget.h"
#include "engine/render/passes/MeshBatches.h"
#include "engine/render/passes/Sight.h"

namespace engine {

// Draws the meshes that a camera sees, one instanced call a batch: the solid ones, then the see-through ones.
class MeshPass {
public:
    void Draw(const Camera& camera, const Sight& sight, bool multisample);
    // Once a frame. The pictures of materials that no live renderer has used for a while leave the card; they are
    // loaded again when they are drawn. One that is merely out of sight stays.
    void ReleaseIdleTextures();

private:
    // The visible part of a batch, as a stretch of visible_.
    struct Call {
        MeshBatch* batch;
        std::size_t first, count;
    };

    struct Use {
        std::weak_ptr<const Texture> texture;
        double seconds = 0;  // the real time when it was last in view
    };

    // Fills calls_ and visible_, and gives the pixels of the viewport that they may touch.
    PixelRect Gather(const Camera& camera, const Sight& sight);
    const Material& MaterialOf(const MeshBatch& batch) const;
    std::vector<MeshBatch*> InDrawingOrder(const Camera& camera) const;
    void UseMaterial(const Material& material, const Camera& camera);
    void Draw(const Call& call);

    Material plain_;
    std::map<std::string, gl::Program> programs_;  // by their switches
    std::vector<Call> calls_;
    std::vector<MeshInstance> visible_;
    gl::SmoothTarget target_;
    void KeepTextures(const Material& material);

    std::unordered_map<const Texture*, Use> textureUses_;
    double lastRelease_ = 0;
};

}  // namespace engine
