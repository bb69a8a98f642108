#pragma once

#include "game/minigames/common/MiniGame.h"
#include "game/minigames/gridmerge/MergeGrid.h"

namespace Pendrel::GridMerge {

class Tutorial;

// The root of the grid merge. It saves a running game after every change.
class OpsGameManager final : public MiniGame {
public:
    static void Describe(engine::TypeBuilder<OpsGameManager>& type);
    static engine::Ref<OpsGameManager> Instance() { return MiniGame::Instance().As<OpsGameManager>(); }

    OpsGameManager() : MiniGame("liveops:") {}

    OpsDataManager& Scores() override { return _opsDataManager; }
    const game::AnalyticsManager::LevelTiming& Timing() const override {
        return game::AnalyticsManager::LevelBasedProgressionRelated;
    }

    void NewGame() override;
    // Whether a saved game can be read and fits the board.
    bool CanContinueGame() const;
    void LoadGame();
    // Back to the menu. The saved game stays.
    void UnLoadGame();
    void Leave() override;

    void UnlockNewItem(MergeItemLevel level);

private:
    void LoadManagers() override;
    void Enter(GameState state) override;
    void ChangeFirstItem(ItemLevel level) override;
    void SaveGame();
    void EndWithFullBoard();
    void GameOver();

    OpsDataManager _opsDataManager;
    engine::Ref<MergeGrid> _grid;
    engine::Ref<ItemSpawner> _spawner;
    engine::Ref<Tutorial> _tutorial;
    bool _canPlayEntryAnimation = true, _canPlayExitAnimation = true;
};

}  // namespace Pendrel::GridMerge
