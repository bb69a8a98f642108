#pragma once

#include "game/elements/placement/EnableObjects.h"
#include "game/state/Singleton.h"

namespace game {

// Where every element of every world buys units, or is given them. Each call books the purchase before it returns;
// the card and the planet may take some frames to follow. The caller has tested the price and the room.
//
// These serve every kind of element that EnableObjects has a starter for.
class EnableObjectsOnPlanetManager : public Singleton<EnableObjectsOnPlanetManager> {
public:
    // Buys the active world's buy amount with energy.
    template <class Kind>
    void CalculateObjects(const engine::Ref<Kind>& element) {
        StartRoutine(NewHost()->CalculateObjects(element));
    }
    template <class Kind>
    void CalculateObjectsFree(const engine::Ref<Kind>& element, int number) {
        StartRoutine(NewHost()->CalculateObjectsFree(element, number));
    }

    // The same for the buildings of the second Mars stage.
    template <class Kind>
    void CalculateObjects2(const engine::Ref<Kind>& building) {
        StartRoutine(NewHost()->CalculateObjects2(building));
    }
    template <class Kind>
    void CalculateObjectsFree2(const engine::Ref<Kind>& building, int number) {
        StartRoutine(NewHost()->CalculateObjectsFree2(building, number));
    }

    // Only switches objects on, one a frame.
    void EnableObjects(game::EnableObjects::Objects objects);

private:
    engine::Ref<game::EnableObjects> NewHost();
};

}  // namespace game
