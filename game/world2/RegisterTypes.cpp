/*
 * Hands the second Earth's types to the engine's registry in one chained call: its managers and
 * mission type first, then the elements, then the country list, fact sheet and globe zoom. A new
 * type of this world that needs registering belongs in this chain.
 */
#include "game/world2/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/MissionW2.h"
#include "game/world2/UIManagerWorld2.h"
#include "game/world2/World2Unlock.h"
#include "game/world2/atlas/CountryList.h"
#include "game/world2/elements/ContinentsPoliticalElement.h"
#include "game/world2/elements/LandMarkElement.h"
#include "game/world2/view/GlobeZoom.h"

namespace game {

void RegisterWorld2Types(engine::TypeRegistry& registry) {
    registry.Add<GameManagerWorld2, UIManagerWorld2, World2Unlock, MissionManagerW2, MissionW2>()
        .Add<Ocean, ContinentsGeo, ContinentsPolitical, LandMarkElementData>()
        .Add<AfricaElement, AsiaElement, SouthAmericaElement, EuropeElement, NorthAmericaElement, OceaniaElement>()
        .Add<CountryList, FactSheet, GlobeZoom>();
}

}  // namespace game
