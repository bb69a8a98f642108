#pragma once

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/minigames/gridmerge/BoardRules.h"
#include "game/state/Forward.h"

namespace Pendrel::GridMerge {

enum class PlaceMentType { Tap, Drag };

// One body, on the board or in the queue: its level, its worth and its movements.
class MergeItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MergeItem>& type);

    static engine::Ref<MergeItem> Create(const engine::Template& source, MergeItemLevel level,
                                         const engine::Ref<engine::Node>& parent);
    static MergeItemLevel GetRandomLevel();

    MergeItemLevel Level() const { return _itemLevel; }
    void SetLevel(MergeItemLevel newLevel);
    int GetScore() const { return _socre[NumberOf(_itemLevel) - 1]; }
    // One level up, unless it is at the last.
    void Upgrade();
    // Whether it can be picked up.
    void ChangeDrgeTo(bool value);

    // Each movement can be awaited, and ends with the item.
    engine::RoutineHandle PopDown(engine::Vec3 target);
    engine::RoutineHandle GotoGridNode(engine::Vec3 target, PlaceMentType placement);
    engine::RoutineHandle CurveMove(engine::Vec3 target);
    void GoDown();

private:
    engine::Routine Await(engine::Tween move, bool lands);
    void PlayDustParticle();

    MergeItemLevel _itemLevel = MergeItemLevel::None;
    game::NodeList _levelVisuals;
    engine::List<int> _socre;
    engine::Ref<engine::ParticleSystem> _dustParticle;
    bool _mergePlayOnly = true;
    float _curveMoveAnimationSpeed = 0.3f;  // seconds for each unit of distance
    float _bounceHeight = 0.2f, _bounceDuration = 0.15f;
    float _popDownDuration = 0.2f, _squeezDurationPerStage = 0.07f;
    engine::Vec3 _gotoGridScale{1};
    float _moveToGridAnimationSpeed = 0.3f, _moveToGridLinearAnimationSpeed = 0.3f;
    engine::AudioClip _gotoGridNodeSfx;
};

}  // namespace Pendrel::GridMerge
