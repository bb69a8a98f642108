// How the second Earth's elements are bought. They take no slots, and the price grows with every single unit.
#include "game/elements/placement/EnableObjects.h"
#include "game/world2/elements/World2Element.h"

namespace game {
namespace {

constexpr float kSecondsPerUnit = 0.01f;
constexpr int kUnitsPerPause = 4;

void ShowEffects(const Purchase& purchase, int units) {
    purchase.ShowDrain();
    purchase.ShowDrain();
    purchase.ShowPlus(units);
}

// Apart from the host, which a short reveal may dispose of while the card is still counting.
engine::Routine Buy(engine::Ref<World2Element> element, engine::Ref<EnableObjects> host) {
    const Purchase purchase(element, element->Category());
    const int units = purchase.AmountToBuy();
    ShowEffects(purchase, units);
    purchase.Pay(units);
    purchase.AddUnits(units);
    element->RevealPurchase(host, static_cast<float>(units) * kSecondsPerUnit);

    const bool isBulk = units > Purchase::kBulkAbove;
    for (int i = 0; i < units; ++i) {
        if (isBulk) purchase.DimButton();
        element->GrowPrice();
        purchase.ShowCountAt(i);
        if (isBulk && i % kUnitsPerPause == 0) co_await engine::Seconds(kSecondsPerUnit);
        purchase.ShowProgress(i, units);
    }
    purchase.Finish(units);
    purchase.SavePrice();
}

}  // namespace

engine::Routine EnableObjects::CalculateObjects(engine::Ref<World2Element> element) {
    return Buy(std::move(element), this);
}

engine::Routine EnableObjects::CalculateObjectsFree(engine::Ref<World2Element> element, int numberOfElements) {
    const Purchase grant(element, {LastEvent::UpgradeInCreation, element->Category().milestones});
    const int units = std::min(numberOfElements, element->Room());
    ShowEffects(grant, units);
    grant.AddUnits(units);
    element->NumberOfClicks() += units;
    element->RevealGrant(this);
    grant.Finish(units);
    co_return;
}

}  // namespace game
