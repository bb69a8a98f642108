#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 0, 1};
    glm::vec2 uv{0};
    glm::vec4 paint{1, 1, 1, 0};  // the colour, then how much it shines by itself
};

struct Sphere {
    glm::vec3 centre{0};
    float radius = 0;
};

// Indexed triangles. Seen from its front, a triangle's corners run clockwise.
struct Geometry {
    // A flat convex face, with its normal worked out. The first four corners get the corners of the texture.
    void AddFace(std::span<const glm::vec3> corners);
    void AddFace(std::initializer_list<glm::vec3> corners) { AddFace(std::span(corners.begin(), corners.size())); }
    void Append(const Geometry& other, const glm::mat4& placement = glm::mat4(1));

    void Paint(const glm::vec4& paint);
    // Gives every triangle its own corners and normal, for the low-poly look.
    void Facet();

    Sphere Bounds() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
