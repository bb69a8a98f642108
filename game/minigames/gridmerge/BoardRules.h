#pragma once

#include "engine/core/List.h"
#include "game/minigames/common/ItemLevel.h"

namespace Pendrel::GridMerge {

using MergeItemLevel = ItemLevel;

// A usable cell, no cell at all, or one that a video unlocks.
enum class NodeState { Available, Disable, RV };

// The rules of the grid, on a plain copy of it. Cells are numbered row by row.
struct BoardRules {
    struct Cell {
        MergeItemLevel level = MergeItemLevel::None;
        NodeState state = NodeState::Available;

        bool IsFree() const { return level == MergeItemLevel::None && state == NodeState::Available; }
    };

    static constexpr int kSmallestGroup = 3;

    // The start cell, whatever it holds, and then all items of that level that it reaches over shared edges.
    engine::List<int> GetConnectedSameLevel(int start, MergeItemLevel level) const;
    bool WouldCauseMerge(int cell, MergeItemLevel level) const;
    bool IsGameOver() const;

    // The level of a new item, for a roll from 0 to 99.
    static MergeItemLevel LevelForRoll(int roll, MergeItemLevel unlocked);

    int columns = 1;
    engine::List<Cell> cells;
};

}  // namespace Pendrel::GridMerge
