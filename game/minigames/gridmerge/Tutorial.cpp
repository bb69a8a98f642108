/*
 * Runs the guided start of a grid merge as one routine. It fills the prepared cells and the
 * spawner, then twice leaves a single cell open and waits until that cell holds an item. The end
 * records the finished tutorial, opens the game panel and frees the whole board. Grid and spawner
 * are the ones the normal game goes on with, so whatever a step locks must be unlocked there.
 */
#include "game/minigames/gridmerge/Tutorial.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/minigames/gridmerge/OpsGameManager.h"

namespace Pendrel::GridMerge {

using namespace engine;

void Tutorial::Describe(TypeBuilder<Tutorial>& type) {
    type.Field("_mergeGrid", &Tutorial::_mergeGrid)
        .Field("_itemSpawner", &Tutorial::_itemSpawner)
        .Field("_spawnerItemList", &Tutorial::_spawnerItemList)
        .Field("_nodeList", &Tutorial::_nodeList)
        .Field("_spawnItemLevelList", &Tutorial::_spawnItemLevelList)
        .Field("_firstNode", &Tutorial::_firstNode)
        .Field("_secondNode", &Tutorial::_secondNode)
        .Field("_tutorialPanel", &Tutorial::_tutorialPanel)
        .Field("_ui_hand", &Tutorial::_ui_hand);
}

void Tutorial::SpawnTutorialItem() {
    _mergeGrid->StartTutorial(_nodeList, _spawnItemLevelList);
    _itemSpawner->LoadOldItems(_spawnerItemList, true);
    StartRoutine(Guide());
}

Routine Tutorial::Guide() {
    co_await Step(0, _firstNode);
    co_await Step(1, _secondNode);
    End();
}

Routine Tutorial::Step(int step, Ref<MergeGridNode> target) {
    _tutorialPanel->ShowStep(step);
    // Each cell but the target is locked, because the last wait of the step watches that one cell
    // alone.
    for (const auto& cell : _mergeGrid->Nodes()) cell->SetInteractable(cell == target);
    // The board may still be sliding in.
    co_await Until([this] { return _mergeGrid->IsFilled(); });
    PointAt(_ui_hand, *target);
    // The target must start out empty: an item already in it would end the step at once.
    co_await Until([target] { return !target->IsEmpty(); });
}

void Tutorial::End() {
    const auto game = OpsGameManager::Instance();
    game->Scores().SaveTutotrial();
    game->Scores().IsOpsTutorialFinished = true;
    game->OpenGamePanel();
    for (const auto& cell : _mergeGrid->Nodes()) cell->SetInteractable(true);
    _tutorialPanel->Hide();
    _mergeGrid->EndTurorial();
}

void PointAt(const Ref<Node>& hand, const MergeGridNode& cell) {
    hand->SetActive(true);
    Tween::Move(hand, {Vec2(Camera::Main()->WorldToCanvas(cell.GetSpawnPoint())), 0}, 0.2f);
}

}  // namespace Pendrel::GridMerge
