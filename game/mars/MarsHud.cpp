/*
 * Refreshes a newly opened tab: the manager's boosts for upgrades, the rows otherwise.
 */
#include "game/mars/MarsHud.h"

#include "game/mars/MarsManager.h"

namespace game {

void MarsHud::OnTabOpened(Tab tab) {
    if (tab != kUpgrades) return CheckRows();
    if (IsWorldLoaded()) dynamic_cast<MarsManager&>(*WorldManager::Of(GetWorld())).CheckBoosts();
}

}  // namespace game
