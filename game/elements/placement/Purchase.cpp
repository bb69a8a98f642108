/*
 * Holds the single steps of a purchase: working out the amount, booking it, showing it on the card
 * and closing it. The placement routines choose the order, but some of it is fixed: the object is
 * built before units are added, the clicks are raised before Finish, and SavePrice follows the
 * last growth of the price. Finish must end each run that dimmed the button, as it makes the
 * button usable again.
 */
#include "game/elements/placement/Purchase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/elements/core/ElementBase.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/state/GameManager.h"

namespace game {

// The count owned is read here, once, and is the base of every count shown later. Building this
// object after AddUnits would count the new units twice.
Purchase::Purchase(engine::Ref<ElementBase> element, PurchaseCategory category)
    : element_(std::move(element)), category_(category), ownedBefore_(element_->GetSavedElements()) {
    ShowProgress(0, 1);
}

int Purchase::AmountToBuy() const {
    BuyTerms terms = element_->Terms();
    // Cleared on a local copy, so the amount is worked out as for an unlocked element.
    terms.isLocked = false;
    return terms.Amount();
}

void Purchase::Pay(int units) const {
    // A free grant doesn't come through here, so a grant that should count as clicks has to raise
    // them itself.
    element_->NumberOfClicks() += units;
    Economy(element_->GetWorld()).Energy -= element_->UnitPrice() * static_cast<float>(units);
}

void Purchase::AddUnits(int units) const {
    element_->NewSaveElements(units);
    Economy(element_->GetWorld()).Production += element_->ProductionOf(units);
}

void Purchase::ShowPlus(int units) const {
    engine::Guard("The plus effect", [&] {
        ParticleManager::Instance()->GeneratePlusParticle(std::to_string(units), element_->Part("Icon"),
                                                          element_->ElementTexture);
    });
}

void Purchase::ShowDrain() const {
    engine::Guard("The drain effect", [&] {
        // A card without an Energy node gets no effect.
        if (const auto energy = element_->Card()->FindChild("Energy"))
            ParticleManager::Instance()->GenerateEnergyDrain(energy);
    });
}

void Purchase::DimButton() const {
    SetButtonLook(false);
}

void Purchase::ShowCountAt(int step) const {
    // With 7 units owned before, step 0 shows 8.
    if (element_->ActiveParent) element_->ShowCount(ownedBefore_ + step + 1);
}

void Purchase::ShowProgress(int step, int steps) const {
    // The bar is optional. Steps must not be 0, because the division has no guard; the loops call
    // this only while step is below steps.
    if (element_->i_Progress) element_->i_Progress->fillAmount = static_cast<float>(step) / static_cast<float>(steps);
}

void Purchase::Finish(int pricedUnits) const {
    ShowProgress(0, 1);
    SetButtonLook(true);
    GameManager::Instance()->lastEvent = category_.event;
    element_->ShowCost(pricedUnits);
    // Reads the clicks as they stand now, so Pay or the grant's own booking must have raised them
    // already.
    category_.milestones.Record(element_->NumberOfClicks());
    WorldManager::Of(element_->GetWorld())->CheckElements();
}

void Purchase::SavePrice() const {
    element_->CurrentEnergyBoostCostAdded() = element_->currentCostAdded;
}

void Purchase::SetButtonLook(bool isFree) const {
    const auto image = element_->AddButton->GetNode()->Get<engine::Image>();
    // A dimmed button also takes no hits, which keeps further taps off it until Finish.
    image->hitTest = isFree;
    image->color = isFree ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f};
}

}  // namespace game
