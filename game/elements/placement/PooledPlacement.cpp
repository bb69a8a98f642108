/*
 * Buys or grants units that appear as objects from the element's pool. Both routines book the
 * units first, then take slots into a list, and at last Show passes that list to the host to be
 * switched on. A paid run may pause between slots and raises the price at each step, while a free
 * run takes its slots in one go and leaves the price alone.
 */
#include "game/elements/placement/PooledPlacement.h"

#include "engine/render/Material.h"
#include "game/elements/core/ElementBase.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"

namespace game {
namespace {

constexpr float kBulkPause = 0.01f;

}  // namespace

// Static with the rules by value, because a coroutine keeps its parameters across pauses, whereas
// a member coroutine would keep just a pointer to rules that may be gone.
engine::Routine PooledPlacement::RunPaid(PooledPlacement rules, engine::Ref<EnableObjects> host) {
    const Purchase purchase(rules.element, rules.category);
    int units = purchase.AmountToBuy();
    if (rules.isCappedByPool) units = std::min(units, rules.pool().Count());
    purchase.ShowPlus(units);
    for (int i = 0; i < rules.drainEffects; ++i) purchase.ShowDrain();
    // Pay charges one unit price times the count, so it has to run before the loop, where
    // GrowPrice changes the price.
    purchase.Pay(units);
    purchase.AddUnits(units);

    const int steps = rules.stepsFor ? rules.stepsFor(units) : units;
    const bool isBulk = steps > Purchase::kBulkAbove;
    EnableObjects::Objects objects;
    // Another purchase may empty the pool during a pause.
    for (int step = 0; step < steps && !rules.pool().empty(); ++step) {
        if (isBulk) purchase.DimButton();
        objects.push_back(rules.TakeSlot());
        rules.element->GrowPrice();
        purchase.ShowCountAt(step);
        // A run of 12 steps pauses at steps 0, 2, 4, 6, 8 and 10; one of 10 steps does not pause
        // at all.
        if (isBulk && step % 2 == 0) co_await engine::Seconds(kBulkPause);
        purchase.ShowProgress(step, steps);
    }

    purchase.SavePrice();
    rules.Show(*host, std::move(objects));
    purchase.Finish(steps);
}

engine::Routine PooledPlacement::RunFree(PooledPlacement rules, engine::Ref<EnableObjects> host, int units) {
    const Purchase grant(rules.element, rules.category);
    grant.ShowPlus(units);
    // Purchases that place fewer objects than they buy leave the pool larger than the room.
    units = std::clamp(units, 0, std::min(rules.pool().Count(), rules.element->Room()));
    grant.AddUnits(units);

    EnableObjects::Objects objects;
    for (int step = 0; step < units; ++step) objects.push_back(rules.TakeSlot());
    // Steps count from 0: for 3 units, step 2 shows the count owned before plus 3.
    if (units > 0) grant.ShowCountAt(units - 1);

    rules.Show(*host, std::move(objects));
    grant.Finish(rules.element->Terms().Requested());
    co_return;
}

EnableObjectsClass PooledPlacement::TakeSlot() const {
    // The slot must be read before it is removed, since index 0 is the next slot afterwards. The
    // pool must not be empty: the loop condition of RunPaid and the clamp in RunFree see to that.
    EnableObjectsClass object{pool()[0], paints ? element->Material : nullptr};
    pool().RemoveAt(0);
    if (afterEachStep) afterEachStep();
    return object;
}

void PooledPlacement::Show(EnableObjects& host, EnableObjects::Objects objects) const {
    // Passes a copy, because the next line moves the list away.
    if (!paints) EnableObjectsOnPlanetManager::Instance()->EnableObjects(objects);
    host.StartRoutine(host.EnableObjectsSmoothly(std::move(objects), reshapes));
}

}  // namespace game
