#pragma once

#include "engine/render/Geometry.h"

// The primitives. Unless it says otherwise, each fills the unit cube around the origin, with y up.
namespace engine::shapes {

Geometry Box();
// Faces -z, towards a camera that has not been turned.
Geometry Quad();
// A box without a bottom that stands on z = 0 and reaches z = 1: one cell of a planet's surface.
Geometry Tile();
// A prism with its ridge along z.
Geometry Roof();
// Narrows to `top` times its width; 0 makes a cone. Four sides stand square to the axes.
Geometry Cylinder(int sides = 12, float top = 1);
// Smooth, and textured like a world map.
Geometry Ball(int sides = 48);
// The upper half of a ball, stretched over the whole cube.
Geometry Dome(int sides = 12);
// Lies flat; `thickness` is the tube's share of the width, and its height fills the cube. u runs around it.
Geometry Torus(int sides = 16, float thickness = 0.2f);
// A flat ring facing -z; `hole` is the inner radius over the outer. v runs from the inside out.
Geometry Ring(int sides = 48, float hole = 0);

// The part of a ball between two corners given as (longitude, latitude) in degrees, with the whole texture on it.
Geometry GlobePatch(glm::vec2 southWest, glm::vec2 northEast, float degreesPerCell = 5);
// The direction of a (longitude, latitude) in degrees. (0, 0) is -z, and east is to the right seen from outside.
glm::vec3 GlobeDirection(glm::vec2 place);

}  // namespace engine::shapes
