/*
 * Starts, ends and leaves a planet merge by directing the drop controller, the scores and the
 * chest track. Both ways out empty the container first; a lost game then resets the chest progress
 * and opens the panel for it.
 */
#include "game/minigames/planetmerge/GameManger_PM.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/common/panels/Menus.h"
#include "game/minigames/common/rewards/ChestTrack.h"
#include "game/minigames/planetmerge/PlanetPanels.h"
#include "game/state/GameManager.h"

namespace Pendrel::PlanetMerge {

using namespace engine;

void GameManger_PM::Describe(TypeBuilder<GameManger_PM>& type) {
    type.Base<MiniGame>()
        .Field("_itemDropController", &GameManger_PM::_itemDropController)
        .Field("_tutorial", &GameManger_PM::_tutorial);
}

void GameManger_PM::NewGame() {
    Timing().LogLevelStartEventWithTime();
    _itemDropController->GetNode()->SetActive(true);
    // Must come before the controller's NewGame. With the tutorial pending, Init puts the first
    // item in the claw, and NewGame returns without drawing any.
    if (DataManager.CanPlayTutorial()) _tutorial->Init();
    DataManager.ResetScore();
    Chests().SetStageScore(0);
    _itemDropController->NewGame();
    OpenGamePanel();
}

void GameManger_PM::Leave() {
    _itemDropController->ClearContainer();
    game::GameManager::Instance()->DestoryLiveOpsObj2();
}

void GameManger_PM::Enter(GameState state) {
    if (state == GameState::Over) GameOver();
}

void GameManger_PM::GameOver() {
    _itemDropController->ClearContainer();
    Chests().ResetProgress();
    Panels().Open<NoSpaceLeft>();
}

}  // namespace Pendrel::PlanetMerge
