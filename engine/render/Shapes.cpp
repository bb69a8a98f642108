/*
 * Builds the primitives as vertices and triangle indices. Curved ones come from Sheet, which walks
 * a grid of texture positions and asks a callback for each vertex, so neighbouring cells share
 * vertices; the angular ones are put together face by face, where the order of the corners decides
 * which way a face looks. GlobeDirection sets the meaning of longitude and latitude for balls,
 * polygons and the torus alike. Nothing is kept between calls.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::shapes {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// A sheet of cells; `at` gives the vertex at a texture position, u to the right and v downwards seen from the front.
template <class VertexAt>
Geometry Sheet(int columns, int rows, VertexAt at) {
    Geometry sheet;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(columns, rows);
            sheet.vertices.emplace_back(at(uv)).uv = uv;
            if (row == 0 || column == 0) continue;
            const auto here = static_cast<std::uint32_t>(sheet.vertices.size() - 1);
            // A row holds columns + 1 vertices. With 2 columns, vertex 4 has 1 above it, and its
            // cell becomes the triangles 3, 0, 1 and 3, 1, 4.
            const std::uint32_t above = here - columns - 1;
            sheet.indices.insert(sheet.indices.end(), {here - 1, above - 1, above, here - 1, above, here});
        }
    }
    return sheet;
}

Geometry Patch(glm::vec2 southWest, glm::vec2 northEast, int columns, int rows) {
    return Sheet(columns, rows, [&](glm::vec2 uv) {
        // v runs down while latitude runs up, hence 1 - uv.y. The unit direction serves as the
        // normal, and half of it as the position on a ball of width 1.
        const glm::vec3 direction = GlobeDirection(glm::mix(southWest, northEast, glm::vec2(uv.x, 1 - uv.y)));
        return Vertex{direction / 2.f, direction};
    });
}

// The corners of a level polygon, clockwise seen from below.
std::vector<glm::vec3> Polygon(int sides, float width, float y) {
    // Corners lie at half the width, except on a square, whose sides should: a width of 1 puts its
    // corners at 0.5 on both axes. The half step in the angle below turns those sides square to
    // the axes.
    const float radius = width / 2 * (sides == 4 ? std::numbers::sqrt2_v<float> : 1);
    std::vector<glm::vec3> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(GlobeDirection({(i + 0.5f) * 360 / sides, 0}) * radius + glm::vec3(0, y, 0));
    return corners;
}

Geometry Placed(const Geometry& shape, const glm::mat4& placement) {
    Geometry placed;
    placed.Append(shape, placement);
    return placed;
}

}  // namespace

Geometry Box() {
    return Cylinder(4);
}

Geometry Quad() {
    Geometry quad;
    quad.AddFace({{-.5f, -.5f, 0}, {-.5f, .5f, 0}, {.5f, .5f, 0}, {.5f, -.5f, 0}});
    return quad;
}

Geometry Tile() {
    const glm::vec3 foot[] = {{-.5f, -.5f, 0}, {.5f, -.5f, 0}, {.5f, .5f, 0}, {-.5f, .5f, 0}};
    const glm::vec3 up(0, 0, 1);
    Geometry tile;
    // These corners run the opposite way round from Quad's, so the top looks towards +z.
    tile.AddFace({foot[0] + up, foot[1] + up, foot[2] + up, foot[3] + up});
    for (int i = 0; i < 4; ++i) tile.AddFace({foot[i], foot[(i + 1) % 4], foot[(i + 1) % 4] + up, foot[i] + up});
    // The sides are lit almost like the top, or their slivers between level neighbours would sparkle as the view turns.
    for (Vertex& vertex : tile.vertices) vertex.normal = glm::normalize(vertex.normal + up * 0.6f);
    return tile;
}

Geometry Roof() {
    const glm::vec3 left(-.5f, -.5f, -.5f), ridge(0, .5f, -.5f), right(.5f, -.5f, -.5f), back(0, 0, 1);
    Geometry roof;
    roof.AddFace({left, ridge, right});
    roof.AddFace({right + back, ridge + back, left + back});
    roof.AddFace({left + back, ridge + back, ridge, left});
    roof.AddFace({right, ridge, ridge + back, right + back});
    roof.AddFace({left, right, right + back, left + back});
    return roof;
}

Geometry Cylinder(int sides, float top) {
    sides = std::max(sides, 3);
    const std::vector<glm::vec3> lower = Polygon(sides, 1, -.5f);
    std::vector<glm::vec3> upper = Polygon(sides, top, .5f);
    Geometry cylinder;
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        // With a top of 0 the upper corners fall together in one point, so the sides become
        // triangles and the upper cap is left out.
        if (top > 0) {
            cylinder.AddFace({lower[i], upper[i], upper[next], lower[next]});
        } else {
            cylinder.AddFace({lower[i], upper[i], lower[next]});
        }
    }
    cylinder.AddFace(lower);
    // Reversed to look up, as the same order makes the lower cap look down.
    std::ranges::reverse(upper);
    if (top > 0) cylinder.AddFace(upper);
    return cylinder;
}

Geometry Ball(int sides) {
    sides = std::max(sides, 3);
    // Half as many rows as columns, since latitude spans half of longitude's degrees: 48 sides
    // give 24 rows, and cells of 7.5 degrees both ways.
    return Patch({-180, -90}, {180, 90}, sides, (sides + 1) / 2);
}

Geometry Dome(int sides) {
    sides = std::max(sides, 3);
    // The scale applies first: heights of 0 to 0.5 become 0 to 1, then move to -0.5 to 0.5.
    const glm::mat4 stretch = glm::scale(glm::translate(glm::mat4(1), {0, -.5f, 0}), {1, 2, 1});
    return Placed(Patch({-180, 0}, {180, 90}, sides, std::max(2, sides / 4)), stretch);
}

Geometry Torus(int sides, float thickness) {
    constexpr int kTubeSides = 8;
    // The tube's radius. The lower limit keeps the division below finite; at the upper one the
    // hole closes.
    const float tube = std::clamp(thickness, 0.001f, 0.5f) / 2;
    const Geometry torus = Sheet(std::max(sides, 3), kTubeSides, [&](glm::vec2 uv) {
        const glm::vec3 outwards = GlobeDirection({uv.x * 360, 0});
        const glm::vec3 normal = outwards * std::sin(uv.y * kTurn) + glm::vec3(0, std::cos(uv.y * kTurn), 0);
        return Vertex{outwards * (.5f - tube) + normal * tube, normal};
    });
    // Only the height is stretched: a thickness of 0.2 gives a tube radius of 0.1, scaled by 5 to
    // reach 0.5.
    return Placed(torus, glm::scale(glm::mat4(1), {1, .5f / tube, 1}));
}

Geometry Ring(int sides, float hole) {
    return Sheet(std::max(sides, 3), 1, [&](glm::vec2 uv) {
        const glm::vec3 outwards(std::sin(uv.x * kTurn), -std::cos(uv.x * kTurn), 0);
        // A hole of 0 puts the inner vertices together in the centre and makes a disc.
        return Vertex{outwards * glm::mix(hole, 1.f, uv.y) / 2.f, {0, 0, -1}};
    });
}

Geometry GlobePatch(glm::vec2 southWest, glm::vec2 northEast, float degreesPerCell) {
    // Rounded up, so no cell is wider than asked: 12 degrees at 5 a cell become 3 cells of 4. An
    // empty span still gets one cell.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil((northEast - southWest) / degreesPerCell)), 1);
    return Patch(southWest, northEast, cells.x, cells.y);
}

glm::vec3 GlobeDirection(glm::vec2 place) {
    const glm::vec2 angle = glm::radians(place);
    return {std::cos(angle.y) * std::sin(angle.x), std::sin(angle.y), -std::cos(angle.y) * std::cos(angle.x)};
}

}  // namespace engine::shapes
