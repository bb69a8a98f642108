/*
 * Dresses one slot: OnCreate shows its tile, draws repeatable chances from the slot's position,
 * and stands the prop on it that Choose picks, if there is one.
 */
#include "game/state/view/SlotScenery.h"

#include <bit>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/state/view/Scatter.h"

namespace game {
namespace {

// Sunk a little, so that it never floats when the tile's depth is drawn anew.
constexpr float kFoothold = 0.92f;

}  // namespace

void Prop::Describe(engine::TypeBuilder<Prop>& type) {
    type.Field("mesh", &Prop::mesh).Field("share", &Prop::share).Field("ramp", &Prop::ramp);
}

void SlotScenery::Describe(engine::TypeBuilder<SlotScenery>& type) {
    type.Field("props", &SlotScenery::props).Field("seed", &SlotScenery::seed).Field("lasting", &SlotScenery::lasting);
}

void SlotScenery::OnCreate() {
    const auto slot = GetNode()->Parent();
    const auto tile = slot->Get<engine::MeshRenderer>();
    tile->SetEnabled(true);

    const engine::Vec3 place = slot->LocalPosition();
    const auto chance = [&](int which) {
        // Each seed has three draws of its own: seed 2 uses 6, 7 and 8.
        return Scatter(std::bit_cast<std::uint32_t>(place.x + 3 * place.y + 7 * place.z), seed * 3 + which);
    };
    const engine::Ref<engine::Mesh> mesh = Choose(chance(0), tile->RampPosition());
    if (!mesh) return GetNode()->Destroy();

    const auto prop = GetNode()->AddChild("Prop");
    prop->SetLocalPosition({0, 0, tile->Fit()[2].z * kFoothold});
    // The quarter turn applies first and stands the mesh's y axis along the slot's outward z; the
    // spin then goes around that.
    prop->SetLocalRotation(engine::AngleAxis(chance(1) * 360, engine::kForward) *
                           engine::AngleAxis(90, engine::kRight));
    prop->SetLocalScale(engine::Vec3(glm::length(tile->Fit()[0]) * engine::Lerp(0.85f, 1.15f, chance(2))));
    prop->Add<engine::MeshRenderer>()->SetMesh(mesh);
    if (lasting) prop->SetParent(slot->Parent(), true);
}

// Shares add up along the list: with 0.1 and 0.2, a chance of 0.25 passes the first, is left at
// 0.15 and takes the second, while one above 0.3 takes nothing. Unsuitable props use up no chance.
engine::Ref<engine::Mesh> SlotScenery::Choose(float chance, float rampPosition) const {
    for (const Prop& prop : props) {
        if (rampPosition < prop.ramp.x || rampPosition > prop.ramp.y) continue;
        if (chance < prop.share) return prop.mesh;
        chance -= prop.share;
    }
    return {};
}

}  // namespace game
