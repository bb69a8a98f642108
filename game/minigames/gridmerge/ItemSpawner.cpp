/*
 * Keeps the queue of coming items on a ring of slots, with one slot more than there are places in
 * view. When the first item is taken, a new one is put on the spare slot, the ring turns by one,
 * and the slots glide to their new places. The item list runs parallel to the slots in view, so
 * its first entry is the item on offer. Filling waits for the slide in, while unloading empties
 * the list at once and destroys the items after the slide out.
 */
#include "game/minigames/gridmerge/ItemSpawner.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"

namespace Pendrel::GridMerge {

using namespace engine;

namespace {
constexpr float kHiddenHeight = -5;
constexpr float kSpareHeight = -25;
}  // namespace

void ItemSpawner::Describe(TypeBuilder<ItemSpawner>& type) {
    type.Field("_slots", &ItemSpawner::_slots)
        .Field("_slotsPosition", &ItemSpawner::_slotsPosition)
        .Field("_highlightParticleTransform", &ItemSpawner::_highlightParticleTransform)
        .Field("_item", &ItemSpawner::_item)
        .Field("_enterExitAnimationTime", &ItemSpawner::_enterExitAnimationTime)
        .Field("_animationTime", &ItemSpawner::_animationTime);
}

void ItemSpawner::LoadOldItems(List<MergeItemLevel> oldItems, bool canAnimate) {
    // This also cancels a slide out still under way, whose last step would empty and hide the new
    // queue. It does not touch items_, which must already be empty, as UnLoad leaves it, because
    // SetItems only appends.
    Clear();
    GetNode()->SetActive(true);
    Tween::MoveY(GetNode(), 0, canAnimate ? _enterExitAnimationTime : 0).OnComplete([this, oldItems] {
        SetItems(oldItems);
    });
}

void ItemSpawner::UnLoad(bool canAnimate) {
    // IsFilled turns false right away, while the item nodes stay in view until the slide ends.
    items_.clear();
    // A shift left running would end in OfferFirstItem, which reads the first entry of a list that
    // is now empty.
    shift_.Cancel();
    Tween::CancelAll(GetNode());
    _highlightParticleTransform->SetActive(false);
    Tween::MoveY(GetNode(), kHiddenHeight, canAnimate ? _enterExitAnimationTime : 0).OnComplete([this] {
        Clear();
        GetNode()->SetActive(false);
    });
}

void ItemSpawner::Clear() {
    Tween::CancelAll(GetNode());
    for (int i = 0; i < _slots.Count(); ++i) {
        // A slot without a place of its own is the spare, and waits 25 units below the last place.
        const bool isSpare = !_slotsPosition.Has(i);
        const Ref<Node> place = isSpare ? _slotsPosition.back() : _slotsPosition[i];
        Tween::CancelAll(_slots[i]);
        // Found through the slots and not through items_, which UnLoad has emptied by now.
        for (const auto& item : _slots[i]->FindAllInChildren<MergeItem>()) item->GetNode()->Destroy();
        _slots[i]->SetLocalPosition(place->LocalPosition() + kUp * (isSpare ? kSpareHeight : 0));
        _slots[i]->SetLocalScale(place->LocalScale());
    }
}

void ItemSpawner::SetItems(const List<MergeItemLevel>& levels) {
    for (int i = 0; i < _slotsPosition.Count(); ++i) {
        // Levels that are missing are drawn at random: two saved levels and three places give a
        // random third item, and an empty list gives a wholly new queue.
        items_.push_back(MergeItem::Create(_item, levels.Has(i) ? levels[i] : MergeItem::GetRandomLevel(), _slots[i]));
        PopDown(items_.back());
    }
    OfferFirstItem();
    OnSpawnerChanged();
}

List<MergeItemLevel> ItemSpawner::GetItems() const {
    List<MergeItemLevel> levels;
    for (const auto& item : items_) levels.push_back(item->Level());
    return levels;
}

Ref<MergeItem> ItemSpawner::RemoveFirstItem() {
    const Ref<MergeItem> first = items_[0];
    items_.RemoveAt(0);
    // The new item is set on the spare slot before the ring turns, so that it rises into view with
    // that slot.
    items_.push_back(MergeItem::Create(_item, MergeItem::GetRandomLevel(), _slots.back()));
    _highlightParticleTransform->SetActive(false);

    // Slots a, b, c and the spare s become b, c, s, a: s moves into the last place, and a, which
    // held the item handed over, is the new spare.
    std::ranges::rotate(_slots, _slots.begin() + 1);
    Tween::MoveLocalY(_slots.back(), kSpareHeight, _animationTime);
    for (int i = 0; i < _slotsPosition.Count(); ++i) {
        Tween::Scale(_slots[i], _slotsPosition[i]->LocalScale(), _animationTime);
        // shift_ ends up with the last of these moves. They start together and take equally long,
        // so its end stands for the whole shift, and IsReady relies on it.
        shift_ = Tween::MoveLocal(_slots[i], _slotsPosition[i]->LocalPosition(), _animationTime);
    }
    shift_.OnComplete([this] {
        // The new spare has so far only sunk below the first place. It now jumps below the last
        // one, from where its next item will rise.
        _slots.back()->SetLocalPosition(_slotsPosition.back()->LocalPosition() + kUp * kSpareHeight);
        OfferFirstItem();
    });
    return first;
}

void ItemSpawner::ChangeFirstItem(MergeItemLevel level) {
    items_[0]->SetLevel(level);
    PopDown(items_[0]);
    OnSpawnerChanged();
}

void ItemSpawner::PopDown(const Ref<MergeItem>& item) const {
    item->GetNode()->SetLocalPosition(kUp * 0.5f);
    Tween::MoveLocal(item->GetNode(), Vec3(0), 0.4f);
}

void ItemSpawner::OfferFirstItem() {
    items_[0]->ChangeDrgeTo(true);
    _highlightParticleTransform->SetActive(true);
}

}  // namespace Pendrel::GridMerge
