/*
 * Builds the board, plays the turns on it and takes it down again. A fill with random, saved or
 * tutorial items starts once the board has slid in. A turn takes the spawner's first item, sets it
 * on the chosen cell, and merges around that cell until its group is too small. Rules copies the
 * board for such decisions, while the nodes hold the items themselves. isFilled_ is true from the
 * end of building until the board is full or unloaded. Init has to run first, since the other
 * steps work on the nodes it collects.
 */
#include "game/minigames/gridmerge/MergeGrid.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/FloatingScore.h"
#include "game/minigames/common/MiniGame.h"

namespace Pendrel::GridMerge {

using namespace engine;

void MergeGrid::Describe(TypeBuilder<MergeGrid>& type) {
    type.Field("_totalRow", &MergeGrid::_totalRow)
        .Field("_totalColumn", &MergeGrid::_totalColumn)
        .Field("_preSpawnItemCount", &MergeGrid::_preSpawnItemCount)
        .Field("_enterExitAnimationTime", &MergeGrid::_enterExitAnimationTime)
        .Field("_item", &MergeGrid::_item)
        .Field("scoreText", &MergeGrid::scoreText)
        .Field("_baseTransform", &MergeGrid::_baseTransform)
        .Field("_spawner", &MergeGrid::_spawner)
        .Field("_rvNodeList", &MergeGrid::_rvNodeList);
}

void MergeGrid::Init() {
    for (int i = 0; i < _totalRow * _totalColumn; ++i) {
        // A child's index is its cell number, counted row by row: with 5 columns, child 7 lies in
        // row 1, column 2, both counted from 0. The children must therefore be in that order, and
        // there must be enough of them.
        _nodes.push_back(GetNode()->Child(i)->Get<MergeGridNode>());
        _nodes.back()->Reset();
    }
}

void MergeGrid::StartNewGame(bool canAnimate) {
    ShowOfferedTile();
    Enter(canAnimate, [this] { return PreSpawn(); });
}

void MergeGrid::LoadOldGrid(const GameDataClass& data, bool canAnimate) {
    // Needs a saved state for each tile in the list, which Fits checks by comparing the counts.
    for (int i = 0; i < _rvNodeList.Count(); ++i) _rvNodeList[i]->LoadState(data.rvNodeStatesList[i]);
    _rvNodeCounter = data.rvNodeCounter;
    ShowOfferedTile();
    Enter(canAnimate, [this, levels = data.gridItems] { return SetOldGridSequence(levels); });
}

void MergeGrid::StartTutorial(Cells nodes, List<MergeItemLevel> levels) {
    Enter(true, [=, this]() -> Routine {
        // Nodes and levels are paired by index, so there must be at least as many levels as nodes.
        // Each item lands before the next one appears. Unlike the other fills, this one neither
        // waits for the spawner nor calls OnBuilt or checks for the game's end.
        for (int i = 0; i < nodes.Count(); ++i) co_await Spawn(nodes[i], levels[i]);
        isFilled_ = true;
    });
}

void MergeGrid::UnLoadGrid(std::function<void()> onComplate, bool canAnimate) {
    isFilled_ = false;
    _rvNodeCounter = 0;
    // A fill or a turn in progress would otherwise go on placing and merging items on a board that
    // is leaving.
    StopAllRoutines();
    for (const auto& node : _nodes) {
        if (node->Item()) node->Item()->GoDown();
    }
    Slide(false, canAnimate).OnComplete([this, onComplate] {
        // The nodes are reset only after the slide, so that the items do not vanish in view. The
        // caller's function runs last, when the board is empty and hidden and a new game may
        // start.
        for (const auto& node : _nodes) node->Reset();
        GetNode()->SetActive(false);
        _baseTransform->SetActive(false);
        onComplate();
    });
}

void MergeGrid::Enter(bool canAnimate, std::function<Routine()> fill) {
    GetNode()->SetActive(true);
    _baseTransform->SetActive(true);
    // The fill is passed as a function and not as a running routine, so none of it happens before
    // the slide has ended.
    Slide(true, canAnimate).OnComplete([this, fill] { work_ = StartRoutine(fill); });
}

Tween MergeGrid::Slide(bool in, bool canAnimate) {
    const float seconds = canAnimate ? _enterExitAnimationTime : 0;
    Tween::MoveY(_baseTransform, in ? -6 : -11.08f, seconds);
    // Base and grid move for the same time, so the end of this one tween stands for both. Without
    // animation the time is zero.
    return Tween::MoveY(GetNode(), in ? 0 : -5, seconds);
}

Routine MergeGrid::PreSpawn() {
    for (int i = 0; i < _preSpawnItemCount; ++i) {
        co_await PreSpawnItem();
        co_await Seconds(0.2f);
    }
    // The queue slides in on a time of its own. The board counts as filled only when there is an
    // item to place on it.
    co_await Until([this] { return _spawner->IsFilled(); });
    FinishBuilding();
}

Routine MergeGrid::PreSpawnItem() {
    constexpr int kAttempts = 20, kDraws = 10;
    // One copy is enough for all attempts, because the routine ends with the first item it places.
    const BoardRules rules = Rules();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int cell = Random::Range(0, _nodes.Count());
        // A taken cell uses up an attempt without a draw. A free one gets up to ten levels, of
        // which the first that would not merge is used, so that the opening board holds no ready
        // group. If all twenty attempts fail, no item is placed, and the game starts with one
        // fewer.
        for (int draw = 0; rules.cells[cell].IsFree() && draw < kDraws; ++draw) {
            const MergeItemLevel level = MergeItem::GetRandomLevel();
            if (rules.WouldCauseMerge(cell, level)) continue;
            const RoutineHandle landing = Spawn(_nodes[cell], level);
            ScorePlacement(_nodes[cell]);
            co_await landing;
            co_return;
        }
    }
}

Routine MergeGrid::SetOldGridSequence(List<List<MergeItemLevel>> levels) {
    // A saved board is often all but full: its items fall in quick succession, not one after another, so that the
    // player is not kept waiting.
    constexpr float kStagger = 0.04f;
    RoutineHandle landing;
    for (int cell = 0; cell < _nodes.Count(); ++cell) {
        const MergeItemLevel level = levels[cell / _totalColumn][cell % _totalColumn];
        if (level == MergeItemLevel::None) continue;
        // Only the newest landing is kept. That item starts last, so the wait after the loop is
        // for the end of the whole sequence.
        landing = Spawn(_nodes[cell], level);
        co_await Seconds(kStagger);
    }
    co_await landing;
    co_await Until([this] { return _spawner->IsFilled(); });
    FinishBuilding();
}

RoutineHandle MergeGrid::Spawn(const Ref<MergeGridNode>& node, MergeItemLevel level) {
    const auto item = MergeItem::Create(_item, level, node->GetNode());
    item->GetNode()->SetLocalPosition(kUp * 0.6f);
    // The node gets its item before the fall, so the cell already counts as taken, and
    // ScorePlacement can read the item's score while it is still in the air.
    node->PlaceItemOnGridNode(item);
    return item->PopDown(node->GetSpawnPoint());
}

void MergeGrid::FinishBuilding() {
    isFilled_ = true;
    OnBuilt();
    // A saved board may come back without a free cell, so the end is checked here and not only
    // after a turn.
    CheckGameOver();
}

void MergeGrid::OnNodeSelect(const Ref<MergeGridNode>& node, PlaceMentType placement) {
    if (!CanSelect() || !node->IsEmpty()) return;
    if (node->State() == NodeState::RV) TryToUnlock(node);
    if (node->State() == NodeState::Available) work_ = StartRoutine(PlayTurn(node, placement));
}

Routine MergeGrid::PlayTurn(Ref<MergeGridNode> node, PlaceMentType placement) {
    const Ref<MergeItem> item = _spawner->RemoveFirstItem();
    node->PlaceItemOnGridNode(item);
    // Points are given as soon as the item is placed; the merges below wait until it has arrived.
    ScorePlacement(node);
    OnItemPlaced();
    OnGridChange();
    co_await item->GotoGridNode(node->GetSpawnPoint(), placement);

    // After a merge the item has a new level and may touch others of that level, so its group is
    // sought again from the same cell. The loop ends when fewer than three connect. The item stays
    // on its node throughout, because merges absorb the others into it.
    for (int combo = 1;; ++combo) {
        const List<int> group = Rules().GetConnectedSameLevel(_nodes.IndexOf(node), item->Level());
        if (group.Count() < BoardRules::kSmallestGroup) break;
        co_await MergeItems(group, combo);
        OnGridChange();
    }
    CheckGameOver();
}

Routine MergeGrid::MergeItems(List<int> group, int combo) {
    // The start cell comes first in the group, as GetConnectedSameLevel puts it there.
    const Ref<MergeGridNode> start = _nodes[group[0]];
    // Only the absorbed items count: four items worth 10 each give 10 * 3 = 30 points, and as the
    // second merge of a turn 30 * 2 = 60.
    const int points = start->Item()->GetScore() * (group.Count() - 1);
    MiniGame::Instance()->Scores().AddScore(points * combo);

    List<RoutineHandle> flights;
    for (int i = 1; i < group.Count(); ++i)
        flights.push_back(StartRoutine(Absorb(_nodes[group[i]], start->GetSpawnPoint())));
    // All flights must be over, since Absorb empties a cell only at its end. A cell not yet
    // emptied would still show its old item when the board is read again.
    co_await Until([&flights] { return std::ranges::none_of(flights, &RoutineHandle::IsRunning); });

    SpawnScoreLable(ComboText(points, combo), start);
    start->Item()->Upgrade();
}

Routine MergeGrid::Absorb(Ref<MergeGridNode> node, Vec3 target) {
    co_await node->Item()->CurveMove(target);
    node->DestroyItem();
}

void MergeGrid::CheckGameOver() {
    // A tile still waiting for its video does not count as free, so the game can end while one is
    // on offer. On a full board OnFull is called in place of OnGridChange.
    if (!Rules().IsGameOver()) return OnGridChange();
    isFilled_ = false;
    OnFull();
}

void MergeGrid::ScorePlacement(const Ref<MergeGridNode>& node) {
    MiniGame::Instance()->Scores().AddScore(node->Item()->GetScore());
    SpawnScoreLable(ToText(node->Item()->GetScore()), node);
}

void MergeGrid::SpawnScoreLable(std::string text, const Ref<MergeGridNode>& node) const {
    Instantiate(scoreText, GetNode())->Get<WorldScoreLable>()->Show(std::move(text), node->GetSpawnPoint());
}

void MergeGrid::TryToUnlock(const Ref<MergeGridNode>& tile) {
    const auto unlock = [this, tile] {
        isUnlocking_ = false;
        tile->LoadState(NodeState::Available);
        // The counter is the index of the tile on offer, so it has to rise before the next tile is
        // shown.
        ++_rvNodeCounter;
        ShowOfferedTile();
        OnGridChange();
    };
    // Set before the request, so that an answer that comes at once clears it and is not
    // overwritten. Both outcomes clear it.
    isUnlocking_ = true;
    // The label counts from 1: the first tile, at counter 0, ends in 1.
    OpsAdManager::Instance()->ShowRewardedAd(
        unlock, [this] { isUnlocking_ = false; }, Concat("liveops:tile_unlock_", _rvNodeCounter + 1));
}

void MergeGrid::ShowOfferedTile() {
    // Tiles are offered one at a time in the order of the list. Past its end there is nothing more
    // to show.
    if (_rvNodeList.Has(_rvNodeCounter)) _rvNodeList[_rvNodeCounter]->GetNode()->SetActive(true);
}

BoardRules MergeGrid::Rules() const {
    BoardRules rules{.columns = _totalColumn};
    // The copy does not follow later changes, so PlayTurn takes a new one after each merge.
    for (const auto& node : _nodes)
        rules.cells.push_back({node->IsEmpty() ? MergeItemLevel::None : node->Item()->Level(), node->State()});
    return rules;
}

GameDataClass MergeGrid::Snapshot() const {
    GameDataClass data{.spawnerItems = _spawner->GetItems(), .rvNodeCounter = _rvNodeCounter};
    data.gridItems.resize(_totalRow);
    const BoardRules rules = Rules();
    // Cells go into their rows in ascending order, which gives the layout that SetOldGridSequence
    // reads back by row and column.
    for (int cell = 0; cell < _nodes.Count(); ++cell)
        data.gridItems[cell / _totalColumn].push_back(rules.cells[cell].level);
    for (const auto& tile : _rvNodeList) data.rvNodeStatesList.push_back(tile->State());
    return data;
}

bool MergeGrid::Fits(const GameDataClass& data) const {
    // The sizes are compared first, because the lookups below and LoadOldGrid index by them
    // without a check of their own.
    if (data.gridItems.Count() != _totalRow || data.rvNodeStatesList.Count() != _rvNodeList.Count()) return false;
    if (std::ranges::any_of(data.gridItems, [this](const auto& row) { return row.Count() != _totalColumn; }))
        return false;
    for (int i = 0; i < _rvNodeList.Count(); ++i) {
        // Each tile of the list must also be one of the grid's nodes, or it would have no cell
        // number to look up.
        const int cell = _nodes.IndexOf(_rvNodeList[i]);
        const bool holdsItem = data.gridItems[cell / _totalColumn][cell % _totalColumn] != MergeItemLevel::None;
        // An item can only lie on a tile that has been unlocked, so a save that says otherwise
        // contradicts itself and is refused.
        if (holdsItem && data.rvNodeStatesList[i] != NodeState::Available) return false;
    }
    return true;
}

}  // namespace Pendrel::GridMerge
