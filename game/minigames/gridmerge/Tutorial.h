#pragma once

#include "game/minigames/common/TutorialPanel.h"
#include "game/minigames/gridmerge/MergeGrid.h"

namespace Pendrel::GridMerge {

// The first game's two guided placements on a prepared board, after which it goes on as any other.
class Tutorial final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Tutorial>& type);

    void SpawnTutorialItem();

private:
    engine::Routine Guide();
    engine::Routine Step(int step, engine::Ref<MergeGridNode> target);
    void End();

    engine::Ref<MergeGrid> _mergeGrid;
    engine::Ref<ItemSpawner> _itemSpawner;
    engine::List<MergeItemLevel> _spawnerItemList;
    MergeGrid::Cells _nodeList;
    engine::List<MergeItemLevel> _spawnItemLevelList;  // one for each of those cells
    engine::Ref<MergeGridNode> _firstNode, _secondNode;
    engine::Ref<TutorialPanel> _tutorialPanel;
    engine::Ref<engine::Node> _ui_hand;
};

// Shows a hand, and moves it to a cell.
void PointAt(const engine::Ref<engine::Node>& hand, const MergeGridNode& cell);

}  // namespace Pendrel::GridMerge
