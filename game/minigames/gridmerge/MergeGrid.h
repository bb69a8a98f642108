#pragma once

#include "game/minigames/gridmerge/ItemSpawner.h"
#include "game/minigames/gridmerge/MergeGridNode.h"
#include "game/minigames/gridmerge/OpsDataManager.h"

namespace Pendrel::GridMerge {

// The board in the scene: it fills the cells, which are its first children, and plays out each turn.
class MergeGrid final : public engine::Component {
public:
    using Cells = engine::List<engine::Ref<MergeGridNode>>;

    static void Describe(engine::TypeBuilder<MergeGrid>& type);

    void Init();

    // Each of these slides the board in and fills it.
    void StartNewGame(bool canAnimate);
    void LoadOldGrid(const GameDataClass& data, bool canAnimate);
    void StartTutorial(Cells nodes, engine::List<MergeItemLevel> levels);
    void EndTurorial() { ShowOfferedTile(); }
    void UnLoadGrid(std::function<void()> onComplate, bool canAnimate);

    // Whether board and queue hold their items, and whether they also wait for the player.
    bool IsFilled() const { return isFilled_ && _spawner->IsFilled(); }
    bool CanSelect() const { return isFilled_ && _spawner->IsReady() && !work_.IsRunning() && !isUnlocking_; }
    // Places the next item there, or offers the video of a locked tile.
    void OnNodeSelect(const engine::Ref<MergeGridNode>& node, PlaceMentType placement);

    const Cells& Nodes() const { return _nodes; }
    BoardRules Rules() const;
    // The board and the queue, without the numbers.
    GameDataClass Snapshot() const;
    bool Fits(const GameDataClass& data) const;

    engine::Delegate<> OnGridChange, OnItemPlaced, OnBuilt, OnFull;

private:
    void Enter(bool canAnimate, std::function<engine::Routine()> fill);
    engine::Tween Slide(bool in, bool canAnimate);
    engine::Routine PreSpawn();
    engine::Routine PreSpawnItem();
    engine::Routine SetOldGridSequence(engine::List<engine::List<MergeItemLevel>> levels);
    engine::RoutineHandle Spawn(const engine::Ref<MergeGridNode>& node, MergeItemLevel level);
    void FinishBuilding();

    engine::Routine PlayTurn(engine::Ref<MergeGridNode> node, PlaceMentType placement);
    engine::Routine MergeItems(engine::List<int> group, int combo);
    engine::Routine Absorb(engine::Ref<MergeGridNode> node, engine::Vec3 target);
    void CheckGameOver();
    void ScorePlacement(const engine::Ref<MergeGridNode>& node);
    void SpawnScoreLable(std::string text, const engine::Ref<MergeGridNode>& node) const;

    void TryToUnlock(const engine::Ref<MergeGridNode>& tile);
    void ShowOfferedTile();

    int _totalRow = 0, _totalColumn = 0;
    int _preSpawnItemCount = 0;
    float _enterExitAnimationTime = 0.3f;
    engine::Template _item, scoreText;
    engine::Ref<engine::Node> _baseTransform;
    engine::Ref<ItemSpawner> _spawner;
    Cells _nodes;
    Cells _rvNodeList;  // in the order in which they are offered
    int _rvNodeCounter = 0;
    engine::RoutineHandle work_;
    bool isFilled_ = false, isUnlocking_ = false;
};

}  // namespace Pendrel::GridMerge
