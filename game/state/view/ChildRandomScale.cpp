/*
 * Dresses the planet's objects by looking for known fragments in their material's name. OnStart
 * adds the globes' slots to the listed objects, and a routine prepares them all after a delay.
 * Prepare looks each name up in two tables, the broad one first and the exact one second, so where
 * both give a depth the exact one stands. ScaleUpdate serves single objects and uses the exact
 * table alone.
 */
#include "game/state/view/ChildRandomScale.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/state/view/TiledGlobe.h"

namespace game {
namespace {

using Self = ChildRandomScale;

// In seconds, counted from OnStart.
constexpr float kPreparationDelay = 2;

// What a part of a material's name asks for. Null leaves the mesh or the depth alone.
struct Rule {
    // Written in lower case, because RuleFor lowers the name before it searches. An empty fragment
    // is found in every name.
    std::string_view fragment;
    // A pointer to a member and not a mesh, so that the constant tables can name slots that each
    // component fills for itself.
    engine::Ref<engine::Mesh> Self::* meshSlot = nullptr;
    engine::Vec2 Self::* depths = nullptr;
};

// The first rule of a table that matches holds, and the last one matches every name.
constexpr Rule kBroadKinds[] = {
    {"ai_mat", &Self::cubeMesh, &Self::plantZ},
    {"animal_mat", &Self::cubeMesh, &Self::plantZ},
    {"organism_mat", &Self::cubeMesh, &Self::plantZ},
    {"soil_mat", &Self::cubeMesh, &Self::plantZ},
    {"water_mat", &Self::waterMesh, &Self::waterZ},
    {"plant_mat", &Self::plantMesh, &Self::plantZ},
    {""},
};
// Applied after the broad table. A rule without a depth keeps what the broad one set:
// "trees_water_mat" matches "water_mat" there and keeps a depth from waterZ. The last rule has a
// depth, so a name unknown here always ends with plantZ.
constexpr Rule kExactKinds[] = {
    {"land_mat", &Self::landMesh, &Self::landZ},
    {"human_mat", &Self::humanMesh, &Self::humansZ},
    {"god_mat", &Self::godMesh, &Self::godZ},
    {"plant_water_mat", &Self::plantWaterMesh, &Self::waterZ},
    {"microorganism_water", &Self::orgnismWaterMesh, &Self::waterZ},
    {"animal_water_mat", &Self::animalWaterMesh, &Self::waterZ},
    {"algae_mat", &Self::algaeMesh},
    {"mountains_mat", &Self::mountainMesh},
    {"plataues_mat", &Self::platauesMesh},
    {"sand_mat", &Self::sandMesh},
    {"trees_mat", &Self::treesMesh},
    {"bacteria_water_mat", &Self::bacterialWaterMesh},
    {"birds_water_mat", &Self::birdWaterMesh},
    {"fish_water_mat", &Self::fishWaterMesh},
    {"fungi_water_mat", &Self::fungiWaterMesh},
    {"herbs_water_mat", &Self::herbsWaterMesh},
    {"mammals_water_mat", &Self::mamalsWaterMesh},
    {"reptiles_water_mat", &Self::repltilesWaterMesh},
    {"shrubs_water_mat", &Self::shrubsWaterMesh},
    {"trees_water_mat", &Self::treesWaterMesh},
    {"", nullptr, &Self::plantZ},
};

// The result of the search is dereferenced unchecked, which holds only while each table ends with
// the empty fragment. A missing material counts as an empty name and falls through to that last
// rule. Matching is by part of the name, so a new fragment that is contained in a later one must
// be placed after it.
const Rule& RuleFor(std::span<const Rule> rules, const engine::Ref<engine::Material>& material) {
    const std::string name = material ? engine::ToLower(material->Name()) : "";
    return *std::ranges::find_if(rules,
                                 [&](const Rule& rule) { return name.find(rule.fragment) != std::string::npos; });
}

// Only z varies; for a range of 1 to 3 the result is 1, 1 and some number between them.
engine::Vec3 RandomDepth(engine::Vec2 range) {
    return {1, 1, engine::Random::Range(range.x, range.y)};
}

}  // namespace

void ChildRandomScale::Describe(engine::TypeBuilder<ChildRandomScale>& type) {
    type.Field("transforms", &Self::transforms)
        .Field("globes", &Self::globes)
        .Field("waterZ", &Self::waterZ)
        .Field("landZ", &Self::landZ)
        .Field("plantZ", &Self::plantZ)
        .Field("humansZ", &Self::humansZ)
        .Field("godZ", &Self::godZ)
        .Field("cubeMesh", &Self::cubeMesh)
        .Field("landMesh", &Self::landMesh)
        .Field("waterMesh", &Self::waterMesh)
        .Field("plantMesh", &Self::plantMesh)
        .Field("humanMesh", &Self::humanMesh)
        .Field("godMesh", &Self::godMesh)
        .Field("orgnismWaterMesh", &Self::orgnismWaterMesh)
        .Field("plantWaterMesh", &Self::plantWaterMesh)
        .Field("animalWaterMesh", &Self::animalWaterMesh)
        .Field("algaeMesh", &Self::algaeMesh)
        .Field("mountainMesh", &Self::mountainMesh)
        .Field("platauesMesh", &Self::platauesMesh)
        .Field("sandMesh", &Self::sandMesh)
        .Field("treesMesh", &Self::treesMesh)
        .Field("bacterialWaterMesh", &Self::bacterialWaterMesh)
        .Field("birdWaterMesh", &Self::birdWaterMesh)
        .Field("fishWaterMesh", &Self::fishWaterMesh)
        .Field("fungiWaterMesh", &Self::fungiWaterMesh)
        .Field("herbsWaterMesh", &Self::herbsWaterMesh)
        .Field("mamalsWaterMesh", &Self::mamalsWaterMesh)
        .Field("repltilesWaterMesh", &Self::repltilesWaterMesh)
        .Field("shrubsWaterMesh", &Self::shrubsWaterMesh)
        .Field("treesWaterMesh", &Self::treesWaterMesh);
}

// "Human_Mat" is lowered, finds "human_mat" and draws from humansZ. A kind whose rule has no
// depth, such as "algae_mat", draws from plantZ, and so does a null material. Each call draws
// anew, so two calls for one material can differ.
engine::Vec3 ChildRandomScale::ScaleUpdate(const engine::Ref<engine::Material>& material) const {
    const auto depths = RuleFor(kExactKinds, material).depths;
    return RandomDepth(depths ? this->*depths : plantZ);
}

// The first one created becomes the shared instance; a later one leaves it in place but still
// prepares its own objects.
void ChildRandomScale::OnCreate() {
    if (!*instance) instance = this;
}

// The slots are added to whatever the scene already listed, so an object found in both places is
// prepared twice and keeps the second random depth.
void ChildRandomScale::OnStart() {
    for (const auto& globe : globes) transforms.insert(transforms.end(), globe->Slots().begin(), globe->Slots().end());
    StartRoutine(InitializeEarth());
}

engine::Routine ChildRandomScale::InitializeEarth() {
    co_await engine::Seconds(kPreparationDelay);
    // One pass without a pause, so the whole list is prepared in one go once the delay is over.
    for (const auto& object : transforms) {
        // Checked after the delay, not before it. An object that is gone or inactive by then is
        // passed over for good, since the routine does not run again.
        if (object && object->Active()) Prepare(*object);
    }
}

// An object without a renderer or a material keeps its mesh and scale.
void ChildRandomScale::Prepare(engine::Node& object) const {
    const auto renderer = object.Find<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMaterial()) return;
    // Both rules are picked before either is applied. For "plant_water_mat" the broad table gives
    // the waterMesh slot and waterZ, then the exact one gives plantWaterMesh and waterZ, so the
    // depth is drawn twice and the second draw stays.
    for (const Rule& rule :
         {RuleFor(kBroadKinds, renderer->GetMaterial()), RuleFor(kExactKinds, renderer->GetMaterial())}) {
        // The slot serves as a switch: an empty one leaves the object's own mesh.
        if (rule.meshSlot && this->*rule.meshSlot) renderer->SetMesh(cubeMesh);
        // Replaces the whole scale, so any x or y scale set in the scene becomes 1.
        if (rule.depths) object.SetLocalScale(RandomDepth(this->*rule.depths));
    }
}

}  // namespace game
