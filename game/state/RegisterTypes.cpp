/*
 * Adds the reflected types of the game state to the registry it is given. The view types come
 * first, through a register function of their own, and the managers, loading, offline, time travel
 * and level-up types follow in one chain. A further type needs its header above and a place in
 * that chain.
 */
#include "game/state/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/state/DataManager.h"
#include "game/state/DisasterManager.h"
#include "game/state/GameManager.h"
#include "game/state/LinkSettings.h"
#include "game/state/SaveNoticePopup.h"
#include "game/state/level/LevelUp.h"
#include "game/state/level/LevelUp_PopUp.h"
#include "game/state/loading/FirstLoadingManager.h"
#include "game/state/loading/LoadGame.h"
#include "game/state/offline/OfflineEarnings.h"
#include "game/state/offline/OfflineManagerLogic.h"
#include "game/state/timetravel/TimeTravelManager.h"
#include "game/state/timetravel/TimeWrapLogic.h"
#include "game/state/view/RegisterTypes.h"

namespace game {

void RegisterStateTypes(engine::TypeRegistry& registry) {
    RegisterViewTypes(registry);
    registry.Add<DataManager, GameManager, DisasterManager, LinkSettings, SaveNoticePopup>()
        .Add<LoadGame, FirstLoadingManager>()
        .Add<OfflineEarnings, OfflineManagerLogic>()
        .Add<TimeTravelManager, TimeWrapLogic>()
        .Add<LevelUp, LevelUp_PopUp>();
}

}  // namespace game
