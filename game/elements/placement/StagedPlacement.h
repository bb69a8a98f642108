#pragma once

#include <functional>

#include "game/elements/placement/EnableObjects.h"
#include "game/elements/placement/Purchase.h"

namespace game {

class Construction;

// The placement of buildings, whose units are no objects but count towards their stages. A complete one takes none.
struct StagedPlacement {
    // Both keep a copy of these rules, and destroy the host when they end.
    // A purchase stops at the end of the current stage, and a grant at the end of the last.
    engine::Routine Buy(engine::Ref<EnableObjects> host) const { return Run(*this, std::move(host), {}); }
    engine::Routine Grant(engine::Ref<EnableObjects> host, int units) const {
        return Run(*this, std::move(host), units);
    }

    engine::Ref<ElementBase> element;
    Construction& construction;  // of that element
    PurchaseCategory category;
    std::function<void()> afterEachStep;
    bool dimsButton = true;
    bool logsGrants = false;  // writes the clicks that a grant leaves to the console

private:
    static engine::Routine Run(StagedPlacement rules, engine::Ref<EnableObjects> host, std::optional<int> granted);

    // These two return the number of units.
    int BookPurchase(const Purchase& purchase) const;
    int BookGrant(const Purchase& grant, int units) const;
};

}  // namespace game
