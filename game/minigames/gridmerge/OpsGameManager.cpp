/*
 * Runs a game from start or resume to its end, and decides when it is saved. Changes to the board
 * and the queue both lead to SaveGame, which writes once the two are filled. Leaving for the menu
 * keeps the saved game, while a full board or the Over state clears it.
 */
#include "game/minigames/gridmerge/OpsGameManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/panels/LiveOpsPopup.h"
#include "game/minigames/common/panels/Menus.h"
#include "game/minigames/common/rewards/ChestTrack.h"
#include "game/minigames/gridmerge/Tutorial.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/state/GameManager.h"

namespace Pendrel::GridMerge {

using namespace engine;

void OpsGameManager::Describe(TypeBuilder<OpsGameManager>& type) {
    type.Base<MiniGame>()
        .Field("_grid", &OpsGameManager::_grid)
        .Field("_spawner", &OpsGameManager::_spawner)
        .Field("_tutorial", &OpsGameManager::_tutorial)
        .Field("_canPlayEntryAnimation", &OpsGameManager::_canPlayEntryAnimation)
        .Field("_canPlayExitAnimation", &OpsGameManager::_canPlayExitAnimation);
}

void OpsGameManager::LoadManagers() {
    _opsDataManager.OnStarEarned.Add([] { OpsSoundManager::Instance()->PlayStarSfx(); });
    _grid->Init();
    _grid->OnBuilt.Add(this, &OpsGameManager::OpenGamePanel);
    _grid->OnFull.Add(this, &OpsGameManager::EndWithFullBoard);
    _grid->OnGridChange.Add(this, &OpsGameManager::SaveGame);
    _spawner->OnSpawnerChanged.Add(this, &OpsGameManager::SaveGame);
}

void OpsGameManager::NewGame() {
    Timing().LogLevelStartEventWithTime();
    _opsDataManager.ResetScore();
    Chests().SetStageScore(0);
    // In the tutorial branch, neither the grid nor the spawner is started here. Both branches end
    // in the Start state.
    if (_opsDataManager.CanPlayTutorial()) {
        _tutorial->SpawnTutorialItem();
    } else {
        _grid->StartNewGame(_canPlayEntryAnimation);
        _spawner->StartNewGame(_canPlayEntryAnimation);
    }
    ChangeStateTo(GameState::Start);
}

bool OpsGameManager::CanContinueGame() const {
    const auto data = _opsDataManager.SavedGame();
    // The saved game must both pass its range checks and fit this board.
    return data && _grid->Fits(*data);
}

void OpsGameManager::LoadGame() {
    if (!CanContinueGame()) return;
    // The check above makes this dereference valid, because it has just read the same saved game.
    const GameDataClass data = *_opsDataManager.SavedGame();
    // The numbers go in before the board is filled, since SaveGame writes whatever the data
    // manager holds at that moment.
    _opsDataManager.Loadgame(data);
    Chests().SkipReached(data.score);
    _grid->LoadOldGrid(data, _canPlayEntryAnimation);
    _spawner->LoadOldItems(data.spawnerItems, _canPlayEntryAnimation);
    ChangeStateTo(GameState::Start);
}

void OpsGameManager::UnLoadGame() {
    const auto showMenu = [this] {
        Panels().Open<MenuPanel>();
        ChangeStateTo(GameState::None);
    };
    _spawner->UnLoad(_canPlayExitAnimation);
    // The menu waits for the grid's callback, not for the spawner.
    _grid->UnLoadGrid(showMenu, _canPlayExitAnimation);
}

void OpsGameManager::Leave() {
    game::GameManager::Instance()->DestoryLiveOpsObj();
    game::TutorialManager::Instance()->DisableMessage();
}

void OpsGameManager::UnlockNewItem(MergeItemLevel level) {
    _opsDataManager.UnLockNewItemLevel(level);
    // Saving at once keeps the new level even if no further turn is played.
    SaveGame();
}

void OpsGameManager::Enter(GameState state) {
    if (state == GameState::Over) GameOver();
}

void OpsGameManager::ChangeFirstItem(ItemLevel level) {
    // Before board and queue are filled the request is dropped, not kept for later.
    if (!_grid->IsFilled()) return;
    _spawner->ChangeFirstItem(level);
    OpenGamePanel();
}

void OpsGameManager::SaveGame() {
    // A half-filled board must not replace a good save. The queue counts too, since a saved queue
    // of any length but three is refused on reading.
    if (_grid->IsFilled()) _opsDataManager.SaveGame(_grid->Snapshot());
}

// Not by way of Over, which would skip the rank board.
void OpsGameManager::EndWithFullBoard() {
    // From here on the finished game can no longer be continued.
    _opsDataManager.ClearGame();
    Panels().Open<NoSpaceLeft>();
}

void OpsGameManager::GameOver() {
    _spawner->UnLoad(false);
    _grid->UnLoadGrid([this] { Panels().Open<LiveOpsPopup>(); }, false);
    // Clearing after both unload calls also removes a save written while they ran.
    _opsDataManager.ClearGame();
}

}  // namespace Pendrel::GridMerge
