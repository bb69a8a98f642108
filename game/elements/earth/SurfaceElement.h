#pragma once

#include "game/elements/core/Make100Element.h"

namespace game {

// What Earth's creation and preservation elements share: their units take slots of the planet's surface.
class SurfaceElement : public Make100Element {
public:
    enum SlotKind { kWaterSlots, kLandSlots, kAllSlots };

    static void Describe(engine::TypeBuilder<SurfaceElement>& type);

    // Puts the owned units back on the planet, and the remaining slots into the pool.
    virtual void LoadElements();
    // The slots that it has not taken yet.
    virtual NodeList& Pool() const = 0;
    int SlotCount() const;

    // Counts the object lists of an early save into the owned units, and deletes them.
    virtual void SyncOldData() const = 0;
    int GetSavedElements() const override;

    int Type = kWaterSlots;  // set by the designer

protected:
    explicit SurfaceElement(std::string_view legacyPriceKey);

    void CreateCard(const engine::Template& card, const engine::Ref<engine::Node>& list) override;
    void Refresh() override;
    void MigrateOnce() const;
    bool HasSlotKind() const { return Type >= kWaterSlots && Type <= kAllSlots; }

private:
    NodeList Slots() const;
    void Occupy(engine::Node& slot) const;

    std::string_view legacyPriceKey_;
};

}  // namespace game
