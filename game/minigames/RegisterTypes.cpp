/*
 * Adds the mini-games' classes to the engine's type registry in one call: first those both games
 * share, then the grid merge's, then the planet merge's. Each group is a chain of Add calls on the
 * registry the caller passes in, and nothing is kept here between calls. EntryTimer and
 * FloatingScore have no entry of their own; the concrete classes built on them are listed instead.
 */
#include "game/minigames/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/EntryTimer.h"
#include "game/minigames/common/FloatingScore.h"
#include "game/minigames/common/OrthogonalCameraSizeHandler.h"
#include "game/minigames/common/SafeArea.h"
#include "game/minigames/common/leaderboards/LeaderBoards.h"
#include "game/minigames/common/panels/JokerShopBtn.h"
#include "game/minigames/common/panels/LiveOpsPopup.h"
#include "game/minigames/common/rewards/ChestViews.h"
#include "game/minigames/gridmerge/GridPanels.h"
#include "game/minigames/gridmerge/NodeAndItemSelector.h"
#include "game/minigames/gridmerge/OpsGameManager.h"
#include "game/minigames/gridmerge/Tutorial.h"
#include "game/minigames/planetmerge/GameManger_PM.h"
#include "game/minigames/planetmerge/PlanetPanels.h"

namespace game {

using namespace engine;

void RegisterMiniGameTypes(TypeRegistry& registry) {
    using namespace Pendrel;
    // MiniGame is listed although it is abstract: it describes the fields that a concrete game
    // inherits.
    registry.Add<MiniGame, OpsTimeManager, OpsTimeManager2>()
        .Add<OpsAdManager, OpsAnalyticsManager, OpsHapticManger, OpsSoundManager>()
        .Add<OrthogonalCameraSizeHandler, SafeArea, WorldScoreLable, MergeText, TutorialPanel>()
        .Add<MiniGamePanelManager, GamePanelBase, MenuPanel, MenuRankPanel, Warning, NewItemUnlockPopup, NoSpaceLeft,
             LiveOpsPopup, JokerShopBtn>()
        .Add<OpsRewardTemplate, OpsRewardManger, RewardManger_PM, RewardFrame, RewardWidgets, RewardClaimSubPanel>()
        .Add<LeaderBoardItem, RankList, LeaderBoardV2Panel, LiveLeaderBoard>();

    using namespace GridMerge;
    // The using directives add up down the function, so a class name listed here must not also
    // exist in another namespace opened above, or it becomes ambiguous.
    registry.Add<OpsGameManager, MergeGrid, MergeGridNode, MergeItem, ItemSpawner, NodeAndItemSelector>()
        .Add<Tutorial, GridMenuPanel, GridWarning, LoadGameButton, GamePanel>();

    using namespace PlanetMerge;
    registry.Add<GameManger_PM, ItemDropController, DropItemData, DropItem, GamePanel_PM, Tutorial_PM>();
}

}  // namespace game
