#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace engine {

class Atlas;
class Texture;

// Collects convex polygons and draws them in few calls. A polygon joins the earliest batch of its kind that lies above
// everything it overlaps, so plain fills get a shader of their own, which a software renderer runs several times faster
// than a textured one, without a draw call for every change between the two.
class DrawList {
public:
    struct Vertex {
        glm::vec2 position;  // pixels, y up
        glm::vec2 texel;
        glm::vec4 color;  // premultiplied
    };

    // How a polygon is filled.
    struct Brush {
        enum class Kind { Opaque, Translucent, Picture };

        Kind kind = Kind::Picture;
        bool greyscale = false;
        std::shared_ptr<const Texture> texture;  // empty: the atlas

        bool operator==(const Brush&) const = default;
    };

    DrawList();

    void Begin(glm::ivec2 pixels);
    void Add(const Brush& brush, std::span<const Vertex> polygon);
    // Draws and forgets what was added. Returns the number of draw calls.
    int Flush(Atlas& atlas);

private:
    struct PackedVertex {
        glm::vec2 position;
        glm::vec2 texel;
        glm::u8vec4 color;
    };
    struct Batch {
        Brush brush;
        std::vector<std::uint32_t> indices;
    };

    Batch& BatchFor(const Brush& brush, glm::vec2 low, glm::vec2 high);
    void Upload();
    void Apply(const Brush& brush, Atlas& atlas);

    glm::ivec2 pixels_{0, 0};
    std::vector<PackedVertex> vertices_;
    std::vector<Batch> batches_;
    // For each cell of a coarse grid over the canvas, the last batch that touches it.
    std::vector<std::uint16_t> topBatch_;

    gl::Program fillProgram_, pictureProgram_, filterProgram_;
    gl::Handle vertexArray_{gl::Kind::VertexArray};
    gl::Handle vertexBuffer_{gl::Kind::Buffer};
    gl::Handle indexBuffer_{gl::Kind::Buffer};
};

}  // namespace engine
