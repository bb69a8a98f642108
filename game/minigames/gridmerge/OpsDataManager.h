#pragma once

#include <optional>

#include "game/minigames/common/ScoreKeeper.h"
#include "game/minigames/gridmerge/BoardRules.h"

namespace Pendrel::GridMerge {

// A game in progress.
struct GameDataClass {
    std::string ToJson() const;
    // None unless every member is there and within its range.
    static std::optional<GameDataClass> FromJson(const std::string& text);

    engine::List<engine::List<MergeItemLevel>> gridItems;  // rows of cells
    engine::List<MergeItemLevel> spawnerItems;             // the next item first
    engine::List<NodeState> rvNodeStatesList;
    MergeItemLevel unlockedItemLevel = MergeItemLevel::Level3;
    int rvNodeCounter = 0;
    int score = 0, joker = 0, startPointer = 0;
};

// The grid merge's numbers, and its saved game.
class OpsDataManager final : public ScoreKeeper {
public:
    OpsDataManager() : ScoreKeeper("", MergeItemLevel::Level3) {}

    // Adds the numbers to the board and queue that it is given.
    void SaveGame(GameDataClass data);
    std::optional<GameDataClass> SavedGame() const { return GameDataClass::FromJson(gameData_); }
    // Takes the numbers over, with no events.
    void Loadgame(const GameDataClass& data);
    void ClearGame() { gameData_.Delete(); }

    engine::Saved<bool> IsOpsTutorialFinished{"IsOpsTutorialFinished"};

private:
    engine::Saved<std::string> gameData_{"GameData"};
};

}  // namespace Pendrel::GridMerge
