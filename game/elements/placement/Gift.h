#pragma once

#include "game/elements/core/ElementBase.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/state/WorldManager.h"

namespace game {

// A world's list of elements, of any kind that has a free grant, as its gifts: return GiftsOf(Elements);
template <class Kind>
engine::List<Gift> GiftsOf(const engine::List<engine::Ref<Kind>>& elements) {
    engine::List<Gift> gifts;
    for (const engine::Ref<Kind>& element : elements) {
        gifts.push_back({element, [element](int units) {
                             EnableObjectsOnPlanetManager::Instance()->CalculateObjectsFree(element, units);
                         }});
    }
    return gifts;
}

}  // namespace game
