#pragma once

#include "engine/core/Ref.h"
#include "game/elements/placement/MilestoneList.h"
#include "game/state/LastEvent.h"

namespace game {

class ElementBase;

// How the purchases of one kind of element are recorded.
struct PurchaseCategory {
    LastEvent event;
    MilestoneList milestones;
};

// One purchase or free grant of an element of any world, as the steps that every placement algorithm is made of.
class Purchase {
public:
    // Above this many units a purchase is spread over frames, with its button dimmed.
    static constexpr int kBulkAbove = 10;

    // Empties the card's progress bar.
    Purchase(engine::Ref<ElementBase> element, PurchaseCategory category);

    // The world's buy amount, lowered to what the energy pays for unless that is nothing, and then to the room.
    int AmountToBuy() const;

    // The books. Paying more than the balance leaves it at 0.
    void Pay(int units) const;
    void AddUnits(int units) const;  // to the count and the production

    // Feedback. A failure here never costs the player the units.
    void ShowPlus(int units) const;
    void ShowDrain() const;

    // The card, while the units are counted up one step at a time
    void DimButton() const;
    void ShowCountAt(int step) const;
    void ShowProgress(int step, int steps) const;

    // Frees the card, prices that many more units on it, checks the world's cards and records the purchase.
    void Finish(int pricedUnits) const;
    void SavePrice() const;

private:
    void SetButtonLook(bool isFree) const;

    engine::Ref<ElementBase> element_;
    PurchaseCategory category_;
    int ownedBefore_;
};

}  // namespace game
