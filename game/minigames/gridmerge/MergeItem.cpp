/*
 * Creates items, raises their level and animates them. A movement starts a tween and hands it to
 * Await, whose routine the caller can wait for. Movements that land finish by centring the item on
 * its parent and bouncing both, so the item must already be a child of the target cell by then.
 * Merging plays the same bounce through Upgrade.
 */
#include "game/minigames/gridmerge/MergeItem.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Collider.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/gridmerge/OpsGameManager.h"

namespace Pendrel::GridMerge {

using namespace engine;

namespace {

// The two middle points are lifted by curve. From x 0 to x 10 with curve 5, they lie at x 3.3 and
// 6.6, both 5 higher than the straight line.
std::vector<Vec3> GetItemMovePath(Vec3 start, Vec3 end, float curve) {
    return {start, Lerp(start, end, 0.33f) + kUp * curve, Lerp(start, end, 0.66f) + kUp * curve, end};
}

}  // namespace

void MergeItem::Describe(TypeBuilder<MergeItem>& type) {
    type.Field("_levelVisuals", &MergeItem::_levelVisuals)
        .Field("_socre", &MergeItem::_socre)
        .Field("_dustParticle", &MergeItem::_dustParticle)
        .Field("_mergePlayOnly", &MergeItem::_mergePlayOnly)
        .Field("_curveMoveAnimationSpeed", &MergeItem::_curveMoveAnimationSpeed)
        .Field("_bounceHeight", &MergeItem::_bounceHeight)
        .Field("_bounceDuration", &MergeItem::_bounceDuration)
        .Field("_popDownDuration", &MergeItem::_popDownDuration)
        .Field("_squeezDurationPerStage", &MergeItem::_squeezDurationPerStage)
        .Field("_gotoGridScale", &MergeItem::_gotoGridScale)
        .Field("_moveToGridAnimationSpeed", &MergeItem::_moveToGridAnimationSpeed)
        .Field("_moveToGridLinearAnimationSpeed", &MergeItem::_moveToGridLinearAnimationSpeed)
        .Field("_gotoGridNodeSfx", &MergeItem::_gotoGridNodeSfx);
}

Ref<MergeItem> MergeItem::Create(const Template& source, MergeItemLevel level, const Ref<Node>& parent) {
    const auto item = Instantiate(source, parent)->Get<MergeItem>();
    item->SetLevel(level);
    // A new item cannot be picked up until something turns its collider on.
    item->ChangeDrgeTo(false);
    return item;
}

MergeItemLevel MergeItem::GetRandomLevel() {
    return BoardRules::LevelForRoll(Random::Range(0, 100), MiniGame::Instance()->Scores().UnlockedItemLevel());
}

void MergeItem::SetLevel(MergeItemLevel newLevel) {
    _itemLevel = newLevel;
    // Visuals count from 0 and level numbers from 1, so level number 3 shows visual 2 and hides
    // the others.
    for (int i = 0; i < _levelVisuals.Count(); ++i) _levelVisuals[i]->SetActive(i + 1 == NumberOf(newLevel));
}

void MergeItem::Upgrade() {
    OpsSoundManager::Instance()->PlayMergeSfx();
    // With _mergePlayOnly the dust plays here, and otherwise inside PlayDustParticle, so a merge
    // plays it once in both cases.
    if (_mergePlayOnly) _dustParticle->Play();
    PlayDustParticle();
    // An item at the last level still gets the sound and the bounce, but has no further visual to
    // move up to.
    if (NumberOf(_itemLevel) == _levelVisuals.Count()) return;

    SetLevel(Above(_itemLevel));
    const auto game = OpsGameManager::Instance();
    if (game->Scores().UnlockedItemLevel() < _itemLevel) game->UnlockNewItem(_itemLevel);
}

void MergeItem::ChangeDrgeTo(bool value) {
    GetNode()->Get<Collider>()->SetEnabled(value);
}

RoutineHandle MergeItem::PopDown(Vec3 target) {
    OpsSoundManager::Instance()->PlaySfx(_gotoGridNodeSfx);
    return StartRoutine(Await(Tween::Move(GetNode(), target, _popDownDuration), true));
}

RoutineHandle MergeItem::GotoGridNode(Vec3 target, PlaceMentType placement) {
    const Ref<Node> node = GetNode();
    // Tweens left from a drag would otherwise go on changing the item's scale or position during
    // the flight.
    Tween::CancelAll(node);
    ChangeDrgeTo(false);
    OpsSoundManager::Instance()->PlayGoToNodeSfx();

    const bool tapped = placement == PlaceMentType::Tap;
    const float seconds = tapped ? _moveToGridAnimationSpeed : _moveToGridLinearAnimationSpeed;
    // Half the time goes to _gotoGridScale and half back to 1, so 0.3 seconds gives 0.15 for each.
    Tween::Scale(node, _gotoGridScale, seconds / 2).OnComplete([=] { Tween::Scale(node, 1, seconds / 2); });
    // A tapped item flies in an arc from the queue, while a dragged one is already near and goes
    // straight.
    const Tween flight = tapped ? Tween::MoveAlong(node, GetItemMovePath(node->Position(), target, 5), seconds)
                                : Tween::Move(node, target, seconds);
    return StartRoutine(Await(flight, true));
}

RoutineHandle MergeItem::CurveMove(Vec3 target) {
    const Vec3 start = GetNode()->Position();
    // Time grows with distance: 4 units at 0.3 take 1.2 seconds.
    const float seconds = glm::distance(start, target) * _curveMoveAnimationSpeed;
    return StartRoutine(
        Await(Tween::MoveAlong(GetNode(), GetItemMovePath(start, target, 2), seconds).Ease(Easing::InQuad), false));
}

void MergeItem::GoDown() {
    Tween::MoveY(GetNode(), -4.5f, 2.9f);
}

// The tween is taken by value because the routine outlives the function that started it.
Routine MergeItem::Await(Tween move, bool lands) {
    while (move.IsRunning()) co_await NextFrame();
    // CurveMove stops here, so its item stays at the target and is not pulled to the centre of its
    // parent.
    if (!lands) co_return;
    // The cell may have been bouncing when the flight took aim.
    GetNode()->SetLocalPosition(Vec3(0));
    PlayDustParticle();
}

void MergeItem::PlayDustParticle() {
    if (!_mergePlayOnly) _dustParticle->Play();

    const Ref<Node> cell = GetNode()->Parent();
    // A bounce still under way on the cell is dropped first. The new one ends at local height 0,
    // not at the height where it began, so an interrupted bounce leaves no offset behind.
    Tween::CancelAll(cell);
    Tween::MoveLocalY(cell, _bounceHeight, _bounceDuration).Ease(Easing::OutExpo);
    Tween::MoveLocalY(cell, 0, _bounceDuration).Ease(Easing::InExpo).Delay(_bounceDuration);

    float delay = 0;
    for (const Vec3 scale : {Vec3(1.2f, 0.7f, 1.2f), Vec3(0.8f, 1.3f, 0.8f), Vec3(1)}) {
        // At 0.07 seconds a stage, the stages start at 0, 0.07 and 0.14, and the item is back at
        // scale 1 after 0.21.
        Tween::Scale(GetNode(), scale, _squeezDurationPerStage).Delay(delay);
        delay += _squeezDurationPerStage;
    }
}

}  // namespace Pendrel::GridMerge
