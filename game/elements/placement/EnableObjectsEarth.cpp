// How Earth's three kinds of element are placed.
#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/elements/placement/PooledPlacement.h"

namespace game {
namespace {

// The lambda's return type is written out because it would otherwise return a copy, and the
// element's own pool could not be changed through it.
template <class Kind>
PooledPlacement FromPoolOf(const engine::Ref<Kind>& element, PurchaseCategory category) {
    return {.element = element, .category = category, .pool = [element]() -> NodeList& { return element->Pool(); }};
}

// The objects of the other units follow at the next load.
int CreationSteps(int units) {
    // Below kBulkAbove each unit has its own step, exactly at it there are two, and above it five,
    // however many units are bought.
    if (units == Purchase::kBulkAbove) return 2;
    return units > Purchase::kBulkAbove ? 5 : units;
}

PooledPlacement Creation(const engine::Ref<Element>& element) {
    PooledPlacement rules =
        FromPoolOf(element, {LastEvent::UpgradeInCreation, Milestones::EarthCreationUpgrades_Fired});
    // Set here for purchases and grants alike; the other two kinds keep the default.
    rules.stepsFor = CreationSteps;
    return rules;
}

}  // namespace

engine::Routine EnableObjects::CalculateObjects(engine::Ref<Element> element) {
    return Creation(element).Buy(this);
}

engine::Routine EnableObjects::CalculateObjectsFree(engine::Ref<Element> element, int numberOfElements) {
    return Creation(element).Grant(this, numberOfElements);
}

// Needs no rules beyond the pool and the category.
engine::Routine EnableObjects::CalculateObjects(engine::Ref<PreservationElement> element) {
    return FromPoolOf(element, {LastEvent::UpgradeInPreservation, Milestones::EarthPreservationUpgrades_Fired})
        .Buy(this);
}

engine::Routine EnableObjects::CalculateObjects(engine::Ref<AtmosphereElement> element) {
    PooledPlacement rules =
        FromPoolOf(element, {LastEvent::UpgradeInProtection, Milestones::EarthProtectionUpgrades_Fired});
    rules.drainEffects = 2;
    rules.paints = false;
    // Relief comes with each step, not once for the whole purchase.
    rules.afterEachStep = [element] { element->RelieveDisasterMeter(); };
    return rules.Buy(this);
}

}  // namespace game
