#pragma once

#include <functional>

#include "game/elements/placement/EnableObjects.h"
#include "game/elements/placement/Purchase.h"

namespace game {

// The placement of the elements whose units are objects on the planet: each step takes the first slot of the element's
// pool. The members are what sets one kind of element apart from another.
struct PooledPlacement {
    // Both keep a copy of these rules, and hand the slots that they took to the host, which switches them on.
    engine::Routine Buy(engine::Ref<EnableObjects> host) const { return RunPaid(*this, std::move(host)); }
    engine::Routine Grant(engine::Ref<EnableObjects> host, int units) const {
        return RunFree(*this, std::move(host), units);
    }

    engine::Ref<ElementBase> element;
    PurchaseCategory category;
    std::function<NodeList&()> pool;

    bool isCappedByPool = true;  // if not, a paid purchase charges for units that find no slot
    int drainEffects = 1;
    int (*stepsFor)(int units) = nullptr;  // of a paid purchase, if not one a unit; the price grows once a step
    std::function<void()> afterEachStep;

    bool paints = true;    // the slot takes the element's material,
    bool reshapes = true;  // and its mesh and depth

private:
    static engine::Routine RunPaid(PooledPlacement rules, engine::Ref<EnableObjects> host);
    static engine::Routine RunFree(PooledPlacement rules, engine::Ref<EnableObjects> host, int units);

    EnableObjectsClass TakeSlot() const;
    void Show(EnableObjects& host, EnableObjects::Objects objects) const;
};

}  // namespace game
