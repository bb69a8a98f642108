/*
 * Turns a mesh's parts into one geometry and puts it into OpenGL buffers, both only when first
 * needed. GetGeometry builds from the parts, going through ShapeOf into any mesh used as a part,
 * and hands the result to SetGeometry, which also takes geometry made elsewhere. SetGeometry
 * refreshes the bounds and drops the vertex array, and that missing array is what makes the next
 * Bind upload again.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr float kDegreesPerPatchCell = 4;

Geometry Faceted(Geometry geometry) {
    geometry.Facet();
    return geometry;
}

Geometry ShapeOf(const Part& part) {
    // A mesh takes precedence over the shape. It is copied, so painting the part leaves the
    // original alone.
    if (part.mesh) return part.mesh->GetGeometry();
    const auto sides = [&](int usual) { return part.sides > 0 ? part.sides : usual; };
    switch (part.shape) {
        case Shape::Box: return shapes::Cylinder(4, part.top);
        case Shape::Quad: return shapes::Quad();
        case Shape::Tile: return shapes::Tile();
        case Shape::Roof: return shapes::Roof();
        case Shape::Cylinder: return shapes::Cylinder(sides(10), part.top);
        case Shape::Cone: return shapes::Cylinder(sides(8), 0);
        case Shape::Pyramid: return shapes::Cylinder(4, 0);
        case Shape::Rock: return Faceted(shapes::Ball(sides(8)));
        case Shape::Globe: return shapes::Ball(sides(48));
        case Shape::Dome: return Faceted(shapes::Dome(sides(12)));
        case Shape::Torus: return shapes::Torus(sides(20), part.thickness);
        // The inner radius as a share of the outer: thickness 0.1 gives 0.8, and from 0.5 on the
        // hole is closed.
        case Shape::Ring: return shapes::Ring(sides(48), std::max(0.f, 1 - 2 * part.thickness));
        case Shape::GlobePatch: return shapes::GlobePatch(part.southWest, part.northEast, kDegreesPerPatchCell);
    }
    return {};
}

Mat4 Placement(Vec3 position, Vec3 euler) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler));
}

void AppendPart(Geometry& model, const Part& part) {
    Geometry shape = ShapeOf(part);
    for (Vertex& vertex : shape.vertices) {
        // Tints rather than replaces, so a nested mesh keeps the differences between its own
        // colours, and its glow can only be raised.
        vertex.paint = {Vec3(vertex.paint) * Vec3(part.color.r, part.color.g, part.color.b),
                        std::max(vertex.paint.a, part.glow)};
    }
    // Read from the right: the shape is scaled, turned and then moved to its place.
    const Mat4 first = glm::scale(Placement(part.at, part.turn), part.size);
    // The step applies to the part already in place, so stepTurn swings copies around the model's
    // origin: with 4 copies, a stepTurn of 90 about y and the part at x = 2, they form a circle.
    // Each step is multiplied out from the first copy, and a count of 0 or less adds nothing.
    for (float copy = 0; copy < part.count; ++copy)
        model.Append(shape, Placement(part.step * copy, part.stepTurn * copy) * first);
}

// Describes one field of Vertex to the bound vertex array. It reads from whichever GL_ARRAY_BUFFER
// is bound at the call, so the vertex buffer has to be bound first.
void Attribute(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

void Part::Describe(TypeBuilder<Part>& type) {
    type.Field("shape", &Part::shape)
        .Field("mesh", &Part::mesh)
        .Field("at", &Part::at)
        .Field("size", &Part::size)
        .Field("turn", &Part::turn)
        .Field("color", &Part::color)
        .Field("glow", &Part::glow)
        .Field("sides", &Part::sides)
        .Field("top", &Part::top)
        .Field("thickness", &Part::thickness)
        .Field("southWest", &Part::southWest)
        .Field("northEast", &Part::northEast)
        .Field("count", &Part::count)
        .Field("step", &Part::step)
        .Field("stepTurn", &Part::stepTurn);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("parts", &Mesh::parts);
}

const Geometry& Mesh::GetGeometry() {
    if (!geometry_) {
        // Still set when a part leads back to this mesh, which would otherwise recurse without
        // end.
        if (std::exchange(isBuilding_, true)) throw std::runtime_error("The mesh " + Name() + " is a part of itself");
        Geometry model;
        for (const Part& part : parts) AppendPart(model, part);
        SetGeometry(std::move(model));
    }
    return *geometry_;
}

void Mesh::SetGeometry(Geometry geometry) {
    // Has to come before the move, which empties the argument.
    bounds_ = geometry.Bounds();
    geometry_ = std::move(geometry);
    vertexArray_.Release();
}

const Sphere& Mesh::Bounds() {
    // Building the geometry is what fills in the bounds.
    GetGeometry();
    return bounds_;
}

void Mesh::Bind() {
    // Has to come before the vertex array is created, because a first build ends in SetGeometry,
    // which would release it again.
    const Geometry& geometry = GetGeometry();
    const bool isNew = vertexArray_.Create();
    // Bound before the buffers, since a vertex array remembers its index buffer and attributes.
    // That is why a later Bind can stop after this line.
    glBindVertexArray(vertexArray_.Id());
    if (!isNew) return;

    vertices_.Create();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(geometry.vertices).size_bytes(), geometry.vertices.data(), GL_STATIC_DRAW);
    indices_.Create();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(),
                 GL_STATIC_DRAW);
    // The locations 0 to 3 have to match the inputs of the vertex shaders that draw meshes.
    Attribute(0, 3, offsetof(Vertex, position));
    Attribute(1, 3, offsetof(Vertex, normal));
    Attribute(2, 2, offsetof(Vertex, uv));
    Attribute(3, 4, offsetof(Vertex, paint));
}

}  // namespace engine
