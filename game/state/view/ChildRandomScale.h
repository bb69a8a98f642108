#pragma once

#include <string_view>

#include "engine/core/Static.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

class TiledGlobe;

// Gives the planet's placed objects their mesh and a random depth, by the kind that their material's name tells.
class ChildRandomScale : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChildRandomScale>& type);
    static inline engine::Static<engine::Ref<ChildRandomScale>> instance;

    // For an object that is placed during play. Every kind has the same mesh.
    engine::Ref<engine::Mesh> UpdateFBX(std::string_view /*materialName*/) const { return cubeMesh; }
    engine::Vec3 ScaleUpdate(const engine::Ref<engine::Material>& material) const;

    // The objects that the load places, which are prepared once, two seconds after the start. The globes' slots join
    // them.
    NodeList transforms;
    engine::List<engine::Ref<TiledGlobe>> globes;

    // The least and the greatest depth.
    engine::Vec2 waterZ{1}, landZ{1}, plantZ{1}, humansZ{1}, godZ{1};

    // A kind whose slot is filled is given cubeMesh when it is prepared.
    engine::Ref<engine::Mesh> cubeMesh;
    engine::Ref<engine::Mesh> landMesh, waterMesh, plantMesh, humanMesh, godMesh, orgnismWaterMesh, plantWaterMesh,
        animalWaterMesh, algaeMesh, mountainMesh, platauesMesh, sandMesh, treesMesh, bacterialWaterMesh, birdWaterMesh,
        fishWaterMesh, fungiWaterMesh, herbsWaterMesh, mamalsWaterMesh, repltilesWaterMesh, shrubsWaterMesh,
        treesWaterMesh;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine InitializeEarth();
    void Prepare(engine::Node& object) const;
};

}  // namespace game
