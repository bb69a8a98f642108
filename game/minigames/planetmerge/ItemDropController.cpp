/*
 * Moves the claw, drops its item and turns merges into points and new bodies. A drop empties the
 * claw, moves the queued item up and schedules the next spawn, which raises OnItemChange for the
 * panel and the tutorial. Bodies call back with their merges and, two seconds after release, with
 * their height, which can end the game. The flag _isMerging blocks aiming from a drop until the
 * combo timer runs out, and each merge restarts that timer.
 */
#include "game/minigames/planetmerge/ItemDropController.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/FloatingScore.h"
#include "game/minigames/common/MiniGame.h"
#include "game/presentation/effects/CameraShake.h"

namespace Pendrel::PlanetMerge {

using namespace engine;

void ItemDropController::Describe(TypeBuilder<ItemDropController>& type) {
    type.Field("items", &ItemDropController::items)
        .Field("dropperClaw", &ItemDropController::dropperClaw)
        .Field("dropperSpawnPoint", &ItemDropController::dropperSpawnPoint)
        .Field("OutofBound", &ItemDropController::OutofBound)
        .Field("mergeParticles", &ItemDropController::mergeParticles)
        .Field("mergeText", &ItemDropController::mergeText)
        .Field("_clamPosList", &ItemDropController::_clamPosList)
        .Field("_outBoundHight", &ItemDropController::_outBoundHight)
        .Field("speed", &ItemDropController::speed);
}

void ItemDropController::NewGame() {
    OutofBound->SetLocalPosition({OutofBound->LocalPosition().x, _outBoundHight, 0});
    OutofBound->SetActive(false);
    // The tutorial has already filled the claw through SetTutorialItems; a second spawn would
    // leave two items there.
    if (MiniGame::Instance()->Scores().CanPlayTutorial()) return;
    GenerateQueuedFruit();
    SpawnNewDroppable();
}

void ItemDropController::ClearContainer() {
    // A drop may have a spawn waiting. Left alone, it would put a new item into the emptied
    // container.
    CancelInvoke(&ItemDropController::SpawnNewDroppable);
    itemToDrop = {};
    for (const auto& item : GetNode()->FindAllInChildren<DropItem>()) item->GetNode()->Destroy();
}

Ref<DropItem> ItemDropController::Release(DropItemLevel level, Vec3 position) {
    const auto item =
        Instantiate(items->GetDataForId(level).itemObject, position, kNoRotation, GetNode())->Get<DropItem>();
    item->SetPhysicsActive();
    return item;
}

void ItemDropController::OnUpdate() {
    if (MiniGame::Instance()->State() != GameState::Resume) {
        // A drag begun before the interruption must not go on after it; the player has to press
        // again.
        _isDragging = false;
    } else if (!_isMerging) {
        SwerveMovement();
    }
}

void ItemDropController::SwerveMovement() {
    // With the real frame time the claw would outrun the finger on a slow display, and trail it on a fast one.
    constexpr float kNominalFrame = 1 / 60.f;
    const Vec2 actualpos = Input::PointerPosition();
    if (Input::PointerDown()) {
        _isDragging = !EventSystem::IsPointerOverInterface();
        presspos = actualpos;
    }
    if (!_isDragging) return;

    Vec3 place = dropperClaw->LocalPosition();
    // The pointer's travel since the last frame is scaled: 30 units at speed 1 move the claw by 30
    // / 60 = 0.5. The limit must not be negative, and a limit of 0 pins the claw to the middle.
    place.x = std::clamp(place.x + (actualpos.x - presspos.x) * kNominalFrame * speed, -_clamPos, _clamPos);
    dropperClaw->SetLocalPosition(place);
    presspos = actualpos;

    // The release may have come while a combo held the claw.
    if (Input::PointerUp() && itemToDrop) Drop();
    if (!Input::PointerHeld()) _isDragging = false;
}

void ItemDropController::Drop() {
    // Emptying the claw here keeps a second release from dropping the same body again.
    const Ref<DropItem> item = std::exchange(itemToDrop, {});
    item->GetNode()->SetParent(GetNode());
    item->GetNode()->SetPosition(dropperSpawnPoint->Position());
    item->SetPhysicsActive();
    OpsSoundManager::Instance()->PlayGoToNodeSfx();

    _comboCount = 0;
    _isDragging = false;
    _isMerging = true;
    StartComboResetTimer();
    NowFruit = QueuedFruit;
    GenerateQueuedFruit();
    // Half a second is shorter than the combo delay of 0.6, so the claw is full again before
    // aiming is allowed.
    Invoke(0.5f, &ItemDropController::SpawnNewDroppable);
}

void ItemDropController::SpawnNewDroppable() {
    FillClaw();
    _clamPos = MiniGame::Instance()->Scores().CanPlayTutorial() ? 0 : _clamPosList[NumberOf(NowFruit.itemId)];
    // Raised last, so that listeners find the item in place. The tutorial's listener may also
    // replace the limit just set, through EndTutorial.
    OnItemChange();
}

void ItemDropController::FillClaw() {
    itemToDrop = Instantiate(NowFruit.itemObject, dropperSpawnPoint)->Get<DropItem>();
}

void ItemDropController::ChangeFirstItem(DropItemLevel level) {
    NowFruit = items->GetDataForId(level);
    // Between a drop and the next spawn the claw is empty. The spawn then picks up the changed
    // NowFruit by itself.
    if (!itemToDrop) return;
    itemToDrop->GetNode()->Destroy();
    FillClaw();
}

void ItemDropController::SetTutorialItems(const List<DropItemLevel>& dropItems) {
    // Marks the opening item as chosen. Otherwise the first drop would draw a random one over the
    // second tutorial item.
    IsStart = true;
    NowFruit = items->GetDataForId(dropItems[0]);
    QueuedFruit = items->GetDataForId(dropItems[1]);
    SpawnNewDroppable();
}

void ItemDropController::GenerateQueuedFruit() {
    constexpr int kDroppable = 5, kOpeners = 3;
    QueuedFruit = items->dataList[generateRandomNumber(0, kDroppable)];
    // The claw's own item is drawn only once, from a narrower range; later ones move up from the
    // queue.
    if (!std::exchange(IsStart, true)) NowFruit = items->dataList[generateRandomNumber(0, kOpeners)];
}

int ItemDropController::generateRandomNumber(int min, int max) {
    // Draws until the number differs from the last one, whichever caller that was for. The range
    // needs at least two values, or the loop could not end.
    const int last = *lastRandomNumber;
    while (*lastRandomNumber == last) lastRandomNumber = Random::Range(min, max);
    return *lastRandomNumber;
}

void ItemDropController::MergeItem(Vec3 position, DropItemLevel itemId) {
    ScoreKeeper& scores = MiniGame::Instance()->Scores();
    // The count goes up before it multiplies: with a score of 10, the first merge after a drop
    // gives 10, the second 20 and the third 30.
    const int points = items->GetDataForId(itemId).scoreForMerge * ++_comboCount;
    OpsSoundManager::Instance()->PlaySfx(0);
    scores.AddScore(points);
    game::CameraShake::Instance()->Shake();
    Instantiate(mergeText, GetNode())->Get<MergeText>()->Show(ComboText(points, _comboCount), position);

    // The result is capped at Level11. It is released as a loose body, so it can merge again and
    // carry the combo on.
    const DropItemLevel level = std::min(Above(itemId), DropItemLevel::Level11);
    if (scores.UnlockedItemLevel() < level) scores.UnLockNewItemLevel(level);
    Release(level, position);
    mergeParticles->GetNode()->SetPosition(position);
    mergeParticles->Play();
    StartComboResetTimer();
}

void ItemDropController::StartComboResetTimer() {
    CancelInvoke(&ItemDropController::ResetCombo);
    Invoke(_comboResetDelay, &ItemDropController::ResetCombo);
}

void ItemDropController::ResetCombo() {
    _comboCount = 0;
    _isMerging = false;
}

void ItemDropController::CheckForItemsOutOfBounds(const Ref<Node>& DropFruit) {
    if (!HighFruit || DropFruit->Position().y > HighFruit->Position().y) HighFruit = DropFruit;
    // The warning follows the highest body seen, while the end depends on the body being checked.
    // With a limit of 4, the line shows above 2 and the game is over above 4.
    OutofBound->SetActive(HighFruit->Position().y > _outBoundHight * 0.5f);
    if (DropFruit->Position().y > _outBoundHight) MiniGame::Instance()->ChangeStateTo(GameState::Over);
}

}  // namespace Pendrel::PlanetMerge
