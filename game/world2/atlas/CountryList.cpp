/*
 * On each update after the world has loaded, clears the new-country marks of one continent,
 * testing the continent's saved flag first so that the countries are walked only when something is
 * new.
 */
#include "game/world2/atlas/CountryList.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/elements/ContinentsPoliticalElement.h"

namespace game {

void CountryList::Describe(engine::TypeBuilder<CountryList>& type) {
    type.Field("continent", &CountryList::continent);
}

void CountryList::OnUpdate() {
    const auto world = GameManagerWorld2::Instance();
    if (!world->IsGameManagerLoadComplete) return;
    ContinentsPoliticalElement& map = *world->ContinentsPoliticalElements[continent];
    if (map.IsAnyNewCountryAvailableToView()) map.SetNewlyUnlockedFalse();
}

}  // namespace game
