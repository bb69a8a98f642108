/*
 * Holds the item records and the life of one body. A body grows in while kinematic, is let go by
 * SetPhysicsActive, and from then on reacts to contacts. When two active bodies of the same level
 * touch, both are destroyed and the controller above them is asked for the result.
 */
#include "game/minigames/planetmerge/DropItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/minigames/planetmerge/ItemDropController.h"

namespace Pendrel::PlanetMerge {

using namespace engine;

void Data::Describe(TypeBuilder<Data>& type) {
    type.Field("itemId", &Data::itemId)
        .Field("itemObject", &Data::itemObject)
        .Field("itemSprite", &Data::itemSprite)
        .Field("scoreForMerge", &Data::scoreForMerge);
}

void DropItemData::Describe(TypeBuilder<DropItemData>& type) {
    type.Field("dataList", &DropItemData::dataList);
}

const Data& DropItemData::GetDataForId(DropItemLevel itemId) const {
    // The fallback reads the first record, so the list must not be empty.
    const auto found = std::ranges::find(dataList, itemId, &Data::itemId);
    return found == dataList.end() ? dataList[0] : *found;
}

void DropItem::Describe(TypeBuilder<DropItem>& type) {
    type.Field("itemId", &DropItem::itemId);
}

void DropItem::OnCreate() {
    const Ref<Node> node = GetNode();
    // The present scale is handed over as the goal before the next line sets it to zero; the other
    // way round the body would stay invisible.
    Tween::Scale(node, node->LocalScale(), 0.5f);
    node->SetLocalScale(Vec3(0));
    node->Get<Rigidbody2D>()->isKinematic = true;
    node->Get<Collider2D>()->Touched.Add(this, &DropItem::OnContact);
}

void DropItem::SetPhysicsActive() {
    GetNode()->Get<Rigidbody2D>()->isKinematic = false;
    IsActive = true;
    // The body gets two seconds to fall and settle before its height is judged. It may have merged
    // by then, hence the test.
    Invoke(2, [this] {
        if (!GetNode()->IsDoomed()) Controller()->CheckForItemsOutOfBounds(GetNode());
    });
}

void DropItem::OnContact(Ref<Collider2D> other) {
    if (!CanMerge()) return;
    // Keeps bodies from balancing on one another in a tower.
    GetNode()->Get<Rigidbody2D>()->AddForce({static_cast<float>(Random::Range(-15, 15)) * Physics2D::kStep, 0});

    const auto twin = other->GetNode()->Find<DropItem>();
    if (!twin || twin->itemId != itemId || !twin->CanMerge()) return;
    // Both are doomed before the controller is called. When the twin reports the same contact, its
    // CanMerge fails, so a pair merges once.
    twin->GetNode()->Destroy();
    GetNode()->Destroy();
    Controller()->MergeItem(GetNode()->Position(), itemId);
}

// A body that has merged is still here until the frame ends.
bool DropItem::CanMerge() const {
    return IsActive && !GetNode()->IsDoomed();
}

Ref<ItemDropController> DropItem::Controller() const {
    return GetNode()->FindInParents<ItemDropController>();
}

}  // namespace Pendrel::PlanetMerge
