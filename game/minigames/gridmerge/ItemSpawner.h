#pragma once

#include "engine/core/Delegate.h"
#include "game/minigames/gridmerge/MergeItem.h"

namespace Pendrel::GridMerge {

// The queue of the next three items.
class ItemSpawner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ItemSpawner>& type);

    // These slide the queue in and fill it: at random, or with the given levels.
    void StartNewGame(bool canAnimate) { LoadOldItems({}, canAnimate); }
    void LoadOldItems(engine::List<MergeItemLevel> oldItems, bool canAnimate);
    void UnLoad(bool canAnimate);

    bool IsFilled() const { return !items_.empty(); }
    // Filled, and not moving up.
    bool IsReady() const { return IsFilled() && !shift_.IsRunning(); }
    engine::List<MergeItemLevel> GetItems() const;

    // Hands over the first item, and moves the others up behind it.
    engine::Ref<MergeItem> RemoveFirstItem();
    void ChangeFirstItem(MergeItemLevel level);
    engine::Delegate<> OnSpawnerChanged;

private:
    void SetItems(const engine::List<MergeItemLevel>& levels);
    void PopDown(const engine::Ref<MergeItem>& item) const;
    void OfferFirstItem();
    void Clear();

    game::NodeList _slots;  // what the items sit on: the three in view, then a spare
    game::NodeList _slotsPosition;
    engine::Ref<engine::Node> _highlightParticleTransform;
    engine::Template _item;
    float _enterExitAnimationTime = 3, _animationTime = 0.4f;
    engine::List<engine::Ref<MergeItem>> items_;
    engine::Tween shift_;
};

}  // namespace Pendrel::GridMerge
