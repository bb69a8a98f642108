/*
 * Ties the owned units of an element to slots of the planet's surface. Loading counts the old
 * lists in, cuts the number to the slots there are, and fills the pool, with Occupy dressing each
 * slot that is taken. Type decides whether water, land or both take part, and SlotCount and Slots
 * must read it alike.
 */
#include "game/elements/earth/SurfaceElement.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/elements/core/SlotPool.h"
#include "game/elements/earth/LegacySave.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void SurfaceElement::Describe(TypeBuilder<SurfaceElement>& type) {
    type.Base<Make100Element>().Field("Type", &SurfaceElement::Type);
}

SurfaceElement::SurfaceElement(std::string_view legacyPriceKey)
    : Make100Element(World::Earth), legacyPriceKey_(legacyPriceKey) {}

void SurfaceElement::CreateCard(const Template& card, const Ref<Node>& list) {
    // Comes first, so that the old price is in place when the card is made.
    legacy::AdoptPrice(*this, legacyPriceKey_);
    Make100Element::CreateCard(card, list);
}

void SurfaceElement::Refresh() {
    Make100Element::Refresh();
    i_Icon->color = Part("Energy")->Get<Image>()->color = t_Cost->color = BuyTint();
}

int SurfaceElement::GetSavedElements() const {
    // A caller that comes before loading still gets the full number. The flag is left to
    // MigrateOnce; repeated reads add nothing, since the counted lists are gone.
    if (!IsOldDataSimulated()) SyncOldData();
    return Make100Element::GetSavedElements();
}

void SurfaceElement::MigrateOnce() const {
    if (IsOldDataSimulated()) return;
    SyncOldData();
    IsOldDataSimulated() = true;
}

int SurfaceElement::SlotCount() const {
    const auto earth = GameManager::Instance();
    return (Type == kLandSlots ? 0 : earth->WaterObjects.Count()) +
           (Type == kWaterSlots ? 0 : earth->LandObjects.Count());
}

NodeList SurfaceElement::Slots() const {
    const auto earth = GameManager::Instance();
    NodeList slots;
    if (Type != kLandSlots) slots = earth->WaterObjects;
    if (Type != kWaterSlots) slots.insert(slots.end(), earth->LandObjects.begin(), earth->LandObjects.end());
    return slots;
}

void SurfaceElement::LoadElements() {
    ShowMultiplier();
    MigrateOnce();
    if (!HasSlotKind()) return;
    // With 30 water and 40 land slots, an element of kAllSlots that owns 80 is cut to 70.
    if (GetSavedElements() > SlotCount()) ForceSaveElements(SlotCount());
    FillPool(Pool(), Slots(), GetSavedElements(), [this](Node& slot) { Occupy(slot); });
}

void SurfaceElement::Occupy(Node& slot) const {
    Paint(slot, *this);
    if (!g_3DModel || DataManager::Instance()->IsLowEndMode || ContainsIgnoreCase(slot.Tag(), "water")) return;

    slot.Get<MeshRenderer>()->SetEnabled(false);
    // The new model becomes a child of the slot too, so the old ones have to go before it is
    // created.
    for (const Ref<Node>& earlier : slot.Children()) {
        if (earlier->Active()) earlier->Destroy();
    }
    Instantiate(g_3DModel, &slot);
}

}  // namespace game
