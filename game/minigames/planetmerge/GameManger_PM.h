/*
 * Ties the shared mini-game base to the planet merge. The manager owns the score keeper and hands
 * it out through Scores(), which the controller and the panels use by way of the base class. It
 * refers to the drop controller and the tutorial, and passes a change of the first item straight
 * on to the former.
 */
#pragma once

#include "game/minigames/common/MiniGame.h"
#include "game/minigames/planetmerge/ItemDropController.h"

namespace Pendrel::PlanetMerge {

class Tutorial_PM;

// The planet merge's numbers. It has no saved game.
class DataManager_PM final : public ScoreKeeper {
public:
    static constexpr char savekey_Postfix[] = "PlanetMerge";

    DataManager_PM() : ScoreKeeper(savekey_Postfix, DropItemLevel::Level5) {}
};

// The root of the planet merge. A visit is one game.
class GameManger_PM final : public MiniGame {
public:
    static void Describe(engine::TypeBuilder<GameManger_PM>& type);

    GameManger_PM() : MiniGame("liveops_w2:") {}

    ScoreKeeper& Scores() override { return DataManager; }
    const game::AnalyticsManager::LevelTiming& Timing() const override {
        return game::AnalyticsManager::LevelBasedProgressionRelated2;
    }

    void NewGame() override;
    void Leave() override;

private:
    void Enter(GameState state) override;
    void ChangeFirstItem(ItemLevel level) override { _itemDropController->ChangeFirstItem(level); }
    void GameOver();

    // Scores() returns a reference to this member, so that reference must not outlive the manager.
    DataManager_PM DataManager;
    engine::Ref<ItemDropController> _itemDropController;
    engine::Ref<Tutorial_PM> _tutorial;
};

}  // namespace Pendrel::PlanetMerge
