#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// A round hill in a globe's terrain; a few that overlap make a continent.
struct Upland {
    static void Describe(engine::TypeBuilder<Upland>& type);

    engine::Vec2 at{0};  // longitude and latitude
    float radius = 30;   // in degrees
    float height = 1;
};

// The cells of a globe that lie between two heights of its terrain, and the slots that stand on them. Each pair of
// numbers runs from the band's lowest cell to its highest.
struct TerrainBand {
    static void Describe(engine::TypeBuilder<TerrainBand>& type);

    std::string tag;     // of the slots; without one the cells stay empty
    std::string group;   // the name of their parent node
    bool shown = false;  // from the start, as scenery
    int count = 0;       // 0 takes all the cells that the other bands leave
    engine::Vec2 thickness{0.02f};
    engine::Vec2 ramp{0, 1};  // their places on a material's ramp
    float curve = 1;          // above 1, most cells keep near the first numbers
    float iceFrom = 90;       // beyond this latitude a cell takes the ramp's far end
    engine::Ref<engine::Material> material;
};

// Covers a ball with a grid of hidden slots when it is created: the six faces of a cube, blown up. A slot's z points
// outwards, and its renderer is fitted to its cell. The same values always give the same globe.
class TiledGlobe : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TiledGlobe>& type);

    const NodeList& Slots() const { return slots_; }

    // The grid: 6 x cells x cells slots.
    float radius = 0.55f;
    int cells = 26;
    float coverage = 1.04f;          // a tile's width over its cell's
    engine::Ref<engine::Mesh> mesh;  // without one, a thin panel that follows the ball's curve
    float speckle = 0;               // how much neighbours differ in brightness and along the ramp

    // The terrain: the uplands, roughened by noise.
    engine::List<Upland> uplands;
    float roughness = 0.3f;
    float noiseScale = 2;
    int seed = 0;
    engine::List<TerrainBand> bands;  // from the lowest up

private:
    struct Cell;

    void OnCreate() override;
    std::vector<Cell> CellsByHeight() const;
    float HeightAt(engine::Vec3 direction) const;
    void AddSlot(engine::Node& group, const Cell& cell, const TerrainBand& band, float level);

    NodeList slots_;
};

}  // namespace game
