/*
 * Builds and reshapes indexed triangle lists. The operations keep one agreement between them: a
 * triangle's winding and its normals point to the same side, so whatever turns one has to turn the
 * other.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

glm::vec3 Unit(const glm::vec3& vector) {
    const float length = glm::length(vector);
    // A triangle without area has no direction, so it gets an upward normal instead of a division
    // by zero.
    return length > 0 ? vector / length : glm::vec3(0, 1, 0);
}

glm::vec3 NormalOf(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return Unit(glm::cross(b - a, c - a));
}

}  // namespace

void Geometry::AddFace(std::span<const glm::vec3> corners) {
    static constexpr std::array<glm::vec2, 4> kTextureCorners{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    if (corners.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The first three corners decide the normal for the whole face, so they must not lie on one
    // line.
    const glm::vec3 normal = NormalOf(corners[0], corners[1], corners[2]);
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({corners[i], normal, kTextureCorners[i % 4]});
        // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
        if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

void Geometry::Append(const Geometry& other, const glm::mat4& placement) {
    // Taken before anything is added, since the other's indices count from its own first vertex.
    // The other geometry must not be this one, whose vertices grow during the loop.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 m(placement);
    const bool isMirrored = glm::determinant(m) < 0;
    // Cofactors rather than the inverse, which a flattened shape does not have.
    const glm::mat3 forNormals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    for (Vertex vertex : other.vertices) {
        vertex.position = placement * glm::vec4(vertex.position, 1);
        // The cofactors carry the determinant's sign, so under a mirroring they would turn the
        // normals inwards. Negating first cancels that, and Unit removes the change in length.
        vertex.normal = Unit(forNormals * (isMirrored ? -vertex.normal : vertex.normal));
        vertices.push_back(vertex);
    }
    for (std::uint32_t index : other.indices) indices.push_back(first + index);
    // Mirroring turns the winding round. Reversing the whole added run swaps it back in each
    // triangle: 0 1 2 0 2 3 becomes 3 2 0 2 1 0.
    if (isMirrored) std::reverse(indices.end() - std::ssize(other.indices), indices.end());
}

void Geometry::Paint(const glm::vec4& paint) {
    for (Vertex& vertex : vertices) vertex.paint = paint;
}

void Geometry::Facet() {
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    // Each index gets a vertex of its own, so a cube with 8 shared corners and 36 indices ends up
    // with 36 vertices, numbered in order.
    for (std::uint32_t& index : indices) {
        corners.push_back(vertices[index]);
        index = static_cast<std::uint32_t>(corners.size() - 1);
    }
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        corners[i].normal = corners[i + 1].normal = corners[i + 2].normal =
            NormalOf(corners[i].position, corners[i + 1].position, corners[i + 2].position);
    }
    vertices = std::move(corners);
}

Sphere Geometry::Bounds() const {
    if (vertices.empty()) return {};
    glm::vec3 low = vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The middle of the bounding box, with the farthest vertex as radius. That covers every vertex
    // but is not always the smallest such sphere.
    Sphere bounds{(low + high) / 2.f};
    for (const Vertex& vertex : vertices)
        bounds.radius = std::max(bounds.radius, glm::distance(vertex.position, bounds.centre));
    return bounds;
}

}  // namespace engine
