// How the elements of both Mars stages are placed.
#include "game/elements/placement/PooledPlacement.h"
#include "game/elements/placement/StagedPlacement.h"
#include "game/mars/buildings/ColonyBuilding.h"
#include "game/mars/buildings/MarsAtmosphereElement2.h"
#include "game/mars/elements/MarsAtmosphereElement.h"
#include "game/mars/elements/MarsElement.h"
#include "game/mars/elements/MarsPreservationElement.h"

namespace game {

using engine::Ref;
using engine::Routine;

namespace {

// Each category pairs an event with the milestone of its kind. Both stages of Mars use the same
// three.
constexpr PurchaseCategory kCreation{LastEvent::UpgradeInCreation, Milestones::MarsCreationUpgrades_Fired};
// Analytics counts preservation on Mars as creation.
constexpr PurchaseCategory kPreservation{LastEvent::UpgradeInCreation, Milestones::MarsPreservationUpgrades_Fired};
constexpr PurchaseCategory kProtection{LastEvent::UpgradeInProtection, Milestones::MarsProtectionUpgrades_Fired};

// Read from the base class at compile time, so a new kind of protection gets the matching rules
// below by deriving from ProtectionElement.
template <class Kind>
constexpr bool kProtects = std::derived_from<Kind, ProtectionElement>;

// What a unit brings besides energy.
template <class Kind>
std::function<void()> SideEffectOf(const Ref<Kind>& element) {
    // This has to be decided at compile time: a kind is compiled with its own branch alone and
    // need not have the method that the other one calls.
    if constexpr (kProtects<Kind>) {
        return [element] { element->RelieveDisasterMeter(); };
    } else {
        return [element] { element->SettleUnit(); };
    }
}

template <class Kind>
PooledPlacement Pooled(const Ref<Kind>& element, PurchaseCategory category) {
    // The fields must be named in the order in which PooledPlacement declares them, or this does
    // not compile. The pool is returned by reference, so the placement works on the element's own
    // list.
    return {.element = element,
            .category = category,
            .pool = [element]() -> NodeList& { return element->Pool(); },
            .isCappedByPool = false,
            .afterEachStep = SideEffectOf(element),
            .paints = !kProtects<Kind>,
            .reshapes = false};
}

template <class Kind>
StagedPlacement Staged(const Ref<Kind>& building, PurchaseCategory category) {
    // The building is passed twice, as the element that is bought and as the construction itself,
    // so a Kind has to serve as both. There is no pool at this stage.
    return {.element = building,
            .construction = *building,
            .category = category,
            .afterEachStep = SideEffectOf(building),
            .dimsButton = !kProtects<Kind>};
}

}  // namespace

// The first stage takes its slots from pools, while the methods whose names end in 2 use the
// staged rules.
Routine EnableObjects::CalculateObjects(Ref<MarsElement> element) {
    return Pooled(element, kCreation).Buy(this);
}

Routine EnableObjects::CalculateObjectsFree(Ref<MarsElement> element, int numberOfElements) {
    // A grant follows the same rules as a purchase, but its number of units comes from the caller.
    return Pooled(element, kCreation).Grant(this, numberOfElements);
}

Routine EnableObjects::CalculateObjects(Ref<MarsPreservationElement> element) {
    return Pooled(element, kPreservation).Buy(this);
}

Routine EnableObjects::CalculateObjects(Ref<MarsAtmosphereElement> element) {
    // The category sets just the event and the milestone. That units relieve the disaster meter
    // and are not painted follows from the type of the element.
    return Pooled(element, kProtection).Buy(this);
}

Routine EnableObjects::CalculateObjects2(Ref<MarsElement2> element) {
    return Staged(element, kCreation).Buy(this);
}

Routine EnableObjects::CalculateObjectsFree2(Ref<MarsElement2> element, int numberOfElements) {
    return Staged(element, kCreation).Grant(this, numberOfElements);
}

Routine EnableObjects::CalculateObjects2(Ref<MarsPreservationElement2> element) {
    return Staged(element, kPreservation).Buy(this);
}

Routine EnableObjects::CalculateObjectsFree2(Ref<MarsPreservationElement2> element, int numberOfElements) {
    StagedPlacement rules = Staged(element, kPreservation);
    // Set for these grants alone; purchases of the same building, and the grants of MarsElement2,
    // keep the default.
    rules.logsGrants = true;
    return rules.Grant(this, numberOfElements);
}

Routine EnableObjects::CalculateObjects2(Ref<MarsAtmosphereElement2> element) {
    return Staged(element, kProtection).Buy(this);
}

}  // namespace game
