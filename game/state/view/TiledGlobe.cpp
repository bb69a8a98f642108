/*
 * Builds a globe's slots in one pass. CellsByHeight divides six cube faces into cells and sorts
 * them by the terrain that HeightAt gives them; OnCreate deals them out in that order, each band
 * taking the next run; and AddSlot makes the node for one cell, with its fit, ramp position and
 * tint. The variation comes from noise and Scatter, which depend on their arguments alone, and
 * Scatter is given the slot's index, so the order of adding is part of the result.
 */
#include "game/state/view/TiledGlobe.h"

#include <glm/gtc/noise.hpp>
#include <numbers>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Node.h"
#include "game/state/view/Scatter.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int kOctaves = 3;

// Equal steps of angle rather than of length, which keeps the cells of nearly one size.
Vec3 CubeDirection(int face, Vec2 place) {
    // place runs from 0 to 1 over the face, so the angle runs from -45 to 45 degrees and the slope
    // from -1 to 1, where the faces meet.
    const Vec2 slope = glm::tan((place - 0.5f) * kQuarterTurn);
    const float side = face < 3 ? 1 : -1;
    Vec3 direction;
    direction[face % 3] = side;
    // The sign mirrors the opposite faces, so that the cross product of a cell's across and along
    // points outwards on all six.
    direction[(face + 1) % 3] = slope.x * side;
    direction[(face + 2) % 3] = slope.y;
    return glm::normalize(direction);
}

// A unit square that falls away from its middle, by z = -(x² + y²).
engine::Ref<engine::Mesh> CurvedPanel() {
    const auto corner = [](float x, float y) { return Vec3(x, y, -x * x - y * y); };
    engine::Geometry panel;
    // Four quads around the middle let the panel bend: its middle lies at z = 0 and its corners at
    // -0.5.
    for (float x : {-0.5f, 0.f}) {
        for (float y : {-0.5f, 0.f})
            panel.AddFace({corner(x, y), corner(x + 0.5f, y), corner(x + 0.5f, y + 0.5f), corner(x, y + 0.5f)});
    }
    // The normal of the curved surface itself, not of the flat quads, so that the shading runs
    // smoothly.
    for (engine::Vertex& vertex : panel.vertices) vertex.normal = glm::normalize(Vec3(2.f * Vec2(vertex.position), 1));
    const auto mesh = engine::Resources::Create<engine::Mesh>();
    mesh->SetGeometry(std::move(panel));
    return mesh;
}

}  // namespace

struct TiledGlobe::Cell {
    Vec3 direction, across, along;  // on the unit ball
    float height;
};

void Upland::Describe(engine::TypeBuilder<Upland>& type) {
    type.Field("at", &Upland::at).Field("radius", &Upland::radius).Field("height", &Upland::height);
}

void TerrainBand::Describe(engine::TypeBuilder<TerrainBand>& type) {
    type.Field("tag", &TerrainBand::tag)
        .Field("group", &TerrainBand::group)
        .Field("shown", &TerrainBand::shown)
        .Field("count", &TerrainBand::count)
        .Field("thickness", &TerrainBand::thickness)
        .Field("ramp", &TerrainBand::ramp)
        .Field("curve", &TerrainBand::curve)
        .Field("iceFrom", &TerrainBand::iceFrom)
        .Field("material", &TerrainBand::material);
}

void TiledGlobe::Describe(engine::TypeBuilder<TiledGlobe>& type) {
    type.Field("radius", &TiledGlobe::radius)
        .Field("cells", &TiledGlobe::cells)
        .Field("coverage", &TiledGlobe::coverage)
        .Field("mesh", &TiledGlobe::mesh)
        .Field("speckle", &TiledGlobe::speckle)
        .Field("uplands", &TiledGlobe::uplands)
        .Field("roughness", &TiledGlobe::roughness)
        .Field("noiseScale", &TiledGlobe::noiseScale)
        .Field("seed", &TiledGlobe::seed)
        .Field("bands", &TiledGlobe::bands);
}

void TiledGlobe::OnCreate() {
    const engine::List<Cell> sorted = CellsByHeight();
    // With 4056 cells and counts of 2000, 0 and 500, the second band gets 1556. At most one band
    // may leave its count at 0, as each of them would be given the whole of spare.
    int spare = sorted.Count();
    for (const TerrainBand& band : bands) spare -= band.count;

    const engine::Ref<engine::Mesh> shape = mesh ? mesh : CurvedPanel();
    int first = 0;
    for (const TerrainBand& band : bands) {
        const int count = band.count > 0 ? band.count : spare;
        if (!band.tag.empty()) {
            const auto group = GetNode()->AddChild(band.group);
            const float lowest = sorted[first].height, highest = sorted[first + count - 1].height;
            for (const Cell& cell : std::span(sorted).subspan(first, count))
                AddSlot(*group, cell, band, engine::InverseLerp(lowest, highest, cell.height));
        }
        // Cells of a band without a tag are passed over too, or the next band would start too low.
        first += count;
    }
    for (const auto& slot : slots_) slot->Get<engine::MeshRenderer>()->SetMesh(shape);
}

std::vector<TiledGlobe::Cell> TiledGlobe::CellsByHeight() const {
    std::vector<Cell> all;
    for (int face = 0; face < 6; ++face) {
        for (int i = 0; i < cells * cells; ++i) {
            const auto at = [&](float x, float y) {
                return CubeDirection(face, Vec2(i % cells + x, i / cells + y) / static_cast<float>(cells));
            };
            const Vec3 middle = at(0.5f, 0.5f);
            all.push_back({middle, at(1, 0.5f) - at(0, 0.5f), at(0.5f, 1) - at(0.5f, 0), HeightAt(middle)});
        }
    }
    // Stable, so that cells of equal height keep the grid's order.
    std::ranges::stable_sort(all, {}, &Cell::height);
    return all;
}

// Each upland is a cone, and the highest one wins. With radius 30 and height 1 it gives 0.5 at 15
// degrees, 0 at 30 and -1 at 60, where the floor takes over.
float TiledGlobe::HeightAt(Vec3 direction) const {
    float height = uplands.empty() ? 0 : -1;
    for (const Upland& upland : uplands) {
        // Rounding may lift the product above 1, where acos gives NaN.
        const float cosine = std::min(1.f, glm::dot(direction, engine::shapes::GlobeDirection(upland.at)));
        height = std::max(height, upland.height * (1 - std::acos(cosine) / glm::radians(upland.radius)));
    }
    for (int octave = 0; octave < kOctaves; ++octave) {
        // Each octave is twice as fine and half as strong: 0.3, 0.15 and 0.075 at the default
        // roughness.
        const auto detail = static_cast<float>(1 << octave);
        height += glm::simplex(direction * noiseScale * detail + static_cast<float>(seed + octave) * 7.3f) * roughness /
                  detail;
    }
    return height;
}

void TiledGlobe::AddSlot(engine::Node& group, const Cell& cell, const TerrainBand& band, float level) {
    const float rise = std::pow(level, band.curve);
    // Indexed by the slot about to be added, so slots_ must grow only at the end. A speckle of 0.2
    // gives -0.1 up to 0.1.
    const auto jitter = [&](int which) { return (Scatter(slots_.Count(), which) - 0.5f) * speckle; };
    const bool isIcy = glm::degrees(std::asin(std::abs(cell.direction.y))) + jitter(0) * 60 > band.iceFrom;
    const float brightness = 1 + jitter(1);

    auto slot = std::make_unique<engine::Node>("Slot");
    slot->SetActive(band.shown);
    slot->SetTag(band.tag);
    slot->SetLayer(GetNode()->Layer());
    slot->SetLocalPosition(cell.direction * radius);
    slot->SetLocalRotation(engine::LookRotation(cell.direction, cell.along));

    // How far a ball of this radius falls away over one cell's width, d² / 2r, which is the scale
    // that lays the panel's z on the ball.
    const float bulge = radius * glm::dot(cell.across, cell.across) / 2;
    const float thickness = mesh ? engine::Lerp(band.thickness.x, band.thickness.y, rise) : bulge;
    // Turned into the slot's own axes, and measured at the tile's top, where the ball is wider.
    const auto side = [&](Vec3 edge) {
        return Vec4(Vec2(glm::conjugate(slot->LocalRotation()) * edge) * (radius + thickness) * coverage, 0, 0);
    };
    const auto renderer = slot->Add<engine::MeshRenderer>();
    renderer->SetFit({side(cell.across), side(cell.along), Vec4(0, 0, thickness, 0), Vec4(0, 0, 0, 1)});
    renderer->SetMaterial(band.material);
    renderer->SetRampPosition(engine::Lerp(band.ramp.x, band.ramp.y, isIcy ? 1 : engine::Clamp01(rise + jitter(2))));
    renderer->SetTint({brightness, brightness, brightness});
    slots_.push_back(group.Adopt(std::move(slot)));
}

}  // namespace game
