#pragma once

#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/common/ItemLevel.h"
#include "game/state/Forward.h"

namespace Pendrel::PlanetMerge {

using DropItemLevel = ItemLevel;

class ItemDropController;

// What the designer says about one level.
struct Data {
    static void Describe(engine::TypeBuilder<Data>& type);

    DropItemLevel itemId = DropItemLevel::None;
    engine::Template itemObject;
    engine::Sprite itemSprite;
    int scoreForMerge = 0;
};

class DropItemData final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DropItemData>& type);

    // The first record stands in for a level that has none.
    const Data& GetDataForId(DropItemLevel itemId) const;

    engine::List<Data> dataList;  // in the order of the levels
};

// One body. It grows in, hangs still until it is let go, and from then on merges with a twin that it touches.
class DropItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DropItem>& type);

    void SetPhysicsActive();

    DropItemLevel itemId = DropItemLevel::None;
    bool IsActive = false;

private:
    void OnCreate() override;
    void OnContact(engine::Ref<engine::Collider2D> other);
    bool CanMerge() const;
    engine::Ref<ItemDropController> Controller() const;
};

}  // namespace Pendrel::PlanetMerge
