/*
 * Works out on a copy of the grid which items connect, whether a new item would merge and whether
 * the board is full, and turns a roll into a level.
 */
#include "game/minigames/gridmerge/BoardRules.h"

#include <algorithm>

namespace Pendrel::GridMerge {

using namespace engine;

List<int> BoardRules::GetConnectedSameLevel(int start, MergeItemLevel level) const {
    List<int> group{start};
    // The list is result and queue in one: cells found are appended and then visited in turn. Only
    // the sides need a check. In a grid of 5 columns, cell 4 would otherwise reach cell 5, which
    // starts the next row; numbers above or below the board, and the -1, are rejected by Has.
    for (int next = 0; next < group.Count(); ++next) {
        const int cell = group[next], column = cell % columns;
        for (const int neighbour :
             {cell + columns, cell - columns, column + 1 < columns ? cell + 1 : -1, column > 0 ? cell - 1 : -1}) {
            if (!cells.Has(neighbour) || group.Contains(neighbour)) continue;
            if (cells[neighbour].state == NodeState::Available && cells[neighbour].level == level)
                group.push_back(neighbour);
        }
    }
    return group;
}

bool BoardRules::WouldCauseMerge(int cell, MergeItemLevel level) const {
    // The cell counts towards the group although it is still empty, so two connected items of that
    // level are enough.
    return cells[cell].level == MergeItemLevel::None && GetConnectedSameLevel(cell, level).Count() >= kSmallestGroup;
}

bool BoardRules::IsGameOver() const {
    return std::ranges::none_of(cells, &Cell::IsFree);
}

MergeItemLevel BoardRules::LevelForRoll(int roll, MergeItemLevel unlocked) {
    using enum ItemLevel;
    // The limits add up: with Level4 unlocked, 60 rolls give Level1, 25 Level2, 10 Level3 and 5
    // Level4. For any other unlocked level the shares are 65, 25 and 10.
    if (unlocked == Level4) return roll < 60 ? Level1 : roll < 85 ? Level2 : roll < 95 ? Level3 : Level4;
    return roll < 65 ? Level1 : roll < 90 ? Level2 : Level3;
}

}  // namespace Pendrel::GridMerge
