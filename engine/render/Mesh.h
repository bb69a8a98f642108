#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Geometry.h"
#include "engine/render/gl/Handle.h"

namespace engine {

class Mesh;

// See Shapes.h. Rock is a faceted ball and Globe a smooth one.
enum class Shape { Box, Quad, Tile, Roof, Cylinder, Cone, Pyramid, Rock, Globe, Dome, Torus, Ring, GlobePatch };

// One coloured primitive of a model, or another mesh placed in it.
struct Part {
    static void Describe(TypeBuilder<Part>& type);

    Shape shape = Shape::Box;
    Ref<Mesh> mesh;  // takes the place of the shape
    Vec3 at{0};      // of its centre
    Vec3 size{1};
    Vec3 turn{0};
    Color color;     // multiplies the colours of a mesh
    float glow = 0;  // 1 ignores the light

    int sides = 0;                    // of the round shapes; 0 is the shape's own choice
    float top = 1;                    // of a box or cylinder: its top's width over its foot's
    float thickness = 0.2f;           // of a torus or ring, as a share of its width
    Vec2 southWest{0}, northEast{0};  // of a globe patch, as longitude and latitude

    // Copies: each is moved by `step` from the last, and turned by `stepTurn` about the model's origin.
    int count = 1;
    Vec3 step{0};
    Vec3 stepTurn{0};
};

// A shape to draw: a low-poly model put together from parts in a file, or any geometry made in code.
//
//     <Mesh name="Pine"><parts>
//       <Part shape="Cylinder" at="0 0.2 0" size="0.2 0.4 0.2" color="#7A5230" sides="5"/>
//       <Part shape="Cone" at="0 0.7 0" color="#2E8B4A" count="2" step="0 0.4 0"/>
//     </parts></Mesh>
//
// The plain primitives are "Meshes/Primitives#Box" and so on.
class Mesh : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    // Built from the parts when it is first asked for.
    const Geometry& GetGeometry();
    // Give a mesh its geometry before a renderer shows it.
    void SetGeometry(Geometry geometry);
    const Sphere& Bounds();

    // Binds the vertex array, with the vertex's four members at locations 0 to 3.
    void Bind();

    List<Part> parts;

private:
    std::optional<Geometry> geometry_;
    Sphere bounds_;
    bool isBuilding_ = false;
    gl::Handle vertexArray_{gl::Kind::VertexArray}, vertices_{gl::Kind::Buffer}, indices_{gl::Kind::Buffer};
};

}  // namespace engine
