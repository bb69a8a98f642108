#include "game/elements/core/SlotPool.h"

#include "engine/core/Guard.h"
#include "engine/render/MeshRenderer.h"
#include "game/elements/core/ElementBase.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void FillPool(NodeList& pool, NodeList slots, int owned, const std::function<void(Node& slot)>& show) {
    GameManager::GetShuffledList(slots);
    int taken = 0;
    for (int unit = 0; unit < std::min(owned, slots.Count()); ++unit) {
        if (Guard("Placing a unit", [&] { show(*slots[taken]); })) ++taken;
    }
    pool.insert(pool.end(), slots.begin() + taken, slots.end());
}

void Paint(Node& slot, const ElementBase& element) {
    const Ref<MeshRenderer> renderer = slot.Get<MeshRenderer>();
    renderer->SetEnabled(true);
    renderer->SetMaterial(element.Material);
    slot.SetActive(true);
}

}  // namespace game
