/*
 * Enters the concrete upgrade types into the registry in one chain: the numbered cards, the
 * repeatable cards of each world, the boost lists and the research types. The bases they share,
 * such as ElementUpgrade and BoostList, are not entered.
 */
#include "game/upgrades/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/upgrades/cards/ElementUpgrade.h"
#include "game/upgrades/cards/RepeatableUpgrade.h"
#include "game/upgrades/lists/BoostList.h"
#include "game/upgrades/research/EarthUpgradesNew2.h"
#include "game/upgrades/research/ReduceTimePopup.h"
#include "game/upgrades/research/SubCatagory.h"

namespace game {

// A new world needs its own InWorld structs and its own BoostList subclass added here, since each
// binds its world in its constructor.
void RegisterUpgradeTypes(engine::TypeRegistry& registry) {
    registry.Add<Upgrade1, Upgrade2, Upgrade3, Upgrade4, Upgrade5, Upgrade6, Upgrade7, Upgrade8, Upgrade9>()
        .Add<UpgradeOfflineCapacity, UpgradeOfflineTime, UpgradeTapEnergyEarth>()
        .Add<UpgradeOfflineCapacityWorld2, UpgradeOfflineTimeWorld2, UpgradeTapEnergyWorld2>()
        .Add<UpgradeOfflineCapacityMars, UpgradeOfflineTimeMars, UpgradeTapEnergyMars>()
        .Add<UpgradeOfflineCapacityMars2, UpgradeOfflineTimeMars2, UpgradeTapEnergyMars2>()
        .Add<EarthUpgradesNew, MarsUpgradesNew, MarsUpgradesNew2, World2Upgrades>()
        .Add<EarthUpgradesNew2, SubCatagory, ReduceTimePopup>();
}

}  // namespace game
