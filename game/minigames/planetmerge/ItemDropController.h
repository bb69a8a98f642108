#pragma once

#include "engine/core/Static.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/planetmerge/DropItem.h"

namespace Pendrel::PlanetMerge {

// The claw and the container: aiming and dropping, the next items, merges and their combo, and the line that ends
// the game. Every body is below its node.
class ItemDropController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ItemDropController>& type);

    void NewGame();
    // Removes every body, and leaves the claw empty.
    void ClearContainer();
    // Lets a body loose there.
    engine::Ref<DropItem> Release(DropItemLevel level, engine::Vec3 position);

    // A joker. The previews and the claw's limit stay as they are.
    void ChangeFirstItem(DropItemLevel level);
    Data NowFruit, QueuedFruit;
    // Raised when a new item has entered the claw.
    engine::Delegate<> OnItemChange;

    // For the bodies.
    void MergeItem(engine::Vec3 position, DropItemLevel itemId);
    void CheckForItemsOutOfBounds(const engine::Ref<engine::Node>& DropFruit);

    // While the tutorial is pending, the claw does not move.
    void SetTutorialItems(const engine::List<DropItemLevel>& dropItems);
    void EndTutorial() { _clamPos = _clamPosList[NumberOf(NowFruit.itemId)]; }

private:
    void OnUpdate() override;
    void SwerveMovement();
    void Drop();
    void SpawnNewDroppable();
    void FillClaw();
    void GenerateQueuedFruit();
    // Never the same twice in a row.
    static int generateRandomNumber(int min, int max);
    void StartComboResetTimer();
    void ResetCombo();

    engine::Ref<DropItemData> items;
    engine::Ref<engine::Node> dropperClaw, dropperSpawnPoint, OutofBound;
    engine::Ref<engine::ParticleSystem> mergeParticles;
    engine::Template mergeText;
    engine::List<float> _clamPosList;  // by level number
    float _outBoundHight = 0, speed = 1, _comboResetDelay = 0.6f;

    engine::Ref<DropItem> itemToDrop;
    engine::Ref<engine::Node> HighFruit;
    float _clamPos = 0;
    engine::Vec2 presspos{0};
    int _comboCount = 0;
    bool IsStart = false, _isDragging = false, _isMerging = false;
    static inline engine::Static<int> lastRandomNumber;
};

}  // namespace Pendrel::PlanetMerge
