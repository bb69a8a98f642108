/*
 * Brings objects onto the planet one by one: each slot is switched on, repainted if it has a
 * material, and sent through its arrival before the routine pauses. The node goes at the end, so
 * it must not host anything that has to last longer.
 */
#include "game/elements/placement/EnableObjects.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/state/view/ChildRandomScale.h"
#include "game/state/view/SlotArrival.h"

namespace game {
namespace {

void Repaint(engine::Node& slot, const engine::Ref<engine::Material>& material, bool reshape) {
    const auto renderer = slot.Get<engine::MeshRenderer>();
    // An earlier occupant with a 3D model may have left the renderer off.
    renderer->SetEnabled(true);
    renderer->SetMaterial(material);
    if (reshape) {
        const ChildRandomScale& shapes = **ChildRandomScale::instance;
        renderer->SetMesh(shapes.UpdateFBX(material->Name()));
        slot.SetLocalScale(shapes.ScaleUpdate(material));
    }
    for (const auto& model : slot.Children()) {
        if (model->Active()) model->Destroy();
    }
}

}  // namespace

engine::Routine EnableObjects::EnableObjectsSmoothly(Objects objects, bool isBool) {
    // Batches of 2 to 100 pause for a full frame time after each object; a single object, or more
    // than 100, for a thirtieth of that.
    const bool isLeisurely = objects.Count() >= 2 && objects.Count() <= 100;
    for (const auto& [slot, material] : objects) {
        slot->SetActive(true);
        if (material) Repaint(*slot, material, isBool);
        SlotArrival::Play(*slot);
        co_await engine::Seconds(engine::Time::Delta() / (isLeisurely ? 1 : 30));
    }
    GetNode()->Destroy();
}

void EnableObjects::LerpMaterial(float amount) {
    World2ElementMaterial->SetFloat("_Cutoff", amount);
}

void EnableObjects::LerpCountryMaterial(float amount) {
    World2ElementMaterial->SetFloat("_BakeCut", amount);
}

void EnableObjects::DestroyGO() {
    GetNode()->DestroyAfter(1);
}

}  // namespace game
