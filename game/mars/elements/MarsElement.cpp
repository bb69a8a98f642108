/*
 * Runs the first-stage creation cards, whose units occupy slots of the planet. LoadElements must
 * fill the pool first, because the make-100 offer needs a free slot in it. CheckElement then draws
 * the card and sets its buy button, while purchases and grants go to EnableObjectsOnPlanetManager.
 */
#include "game/mars/elements/MarsElement.h"

#include "engine/ui/Label.h"
#include "game/elements/core/SlotPool.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/mars/GameManagerMars.h"
#include "game/mars/MarsHud.h"
#include "game/state/DataManager.h"

namespace game {

using namespace engine;

namespace {

GateReading Owned(int position) {
    return Gates::OwnedOf(*GameManagerMars::Instance()->Elements[position]);
}

// People come from a population total and not from an element, so the position is ignored.
GateReading People(int) {
    return {.value = DataManager::Instance()->CurrentPopulationMars, .nameKey = "population", .isAbbreviated = true};
}

// The numbers are positions in GameManagerMars::Elements, which must keep its order.
constexpr GateRule kGates[] = {
    {"IsMarsUnlockedNeeded", "", &GatedElement::MarsIsUnlocked},
    {"IsMinimumClimateRequred", "ClimateRequred", &Owned, 0},
    {"IsMinimumForcesRequired", "ForcesRequired", &Owned, 1},
    {"IsMinimumLifeSupportRequired", "LifeSupportRequired", &Owned, 2},
    {"IsMinimumPopulationRequired", "PopulationRequired", &People},
    {"IsMinimumPowerRequired", "PowerRequired", &Owned, 3},
    {"IsMinimumProductionRequired", "ProductionRequired", &Owned, 4},
    {"IsMinimumInfrastructureRequired", "InfrastructureRequired", &Owned, 5},
    {"IsMinimumAdvanceAIRequired", "AdvanceAIRequired", &Owned, 6},
};

}  // namespace

void MarsElement::Describe(TypeBuilder<MarsElement>& type) {
    type.Base<GatedElement>().Field("MaxLimit", &MarsElement::MaxLimit);
    Gates::Describe<kGates>(type);
}

NodeList& MarsElement::Pool() const {
    return GameManagerMars::Instance()->ElementsNotActivated[index];
}

void MarsElement::Initialize() {
    const auto ui = UIManagerMars::Instance();
    CreateCard(ui->g_CreationTemplate, ui->t_CreationParent);
}

void MarsElement::LoadElements() {
    // A saved count above MaxLimit is cut down to it, so no more slots are painted than the card
    // allows.
    FillPool(Pool(), GameManagerMars::Instance()->MarsObjects, std::min(GetSavedElements(), MaxLimit),
             [this](Node& slot) { Paint(slot, *this); });
}

bool MarsElement::CheckElement() {
    if (!IsWorldLoaded()) return false;
    const BuyTerms terms = Terms();
    const int amount = terms.CheckedAmount();
    // Called even when the amount may not fit, because it also draws the card.
    const bool isUnlocked = CheckGates(amount);
    // If the checked amount is 10 and there is room for 5, this is passed over and the button ends
    // up disabled, but the card is marked maxed only if no room is left at all.
    if (amount <= terms.Room()) return EnableBuying(isUnlocked && !IsFinished && terms.CanBuy(amount));

    if (terms.IsFull()) {
        ShowMaxed();
        t_ElementName->color = kMaxedNameColor;
    }
    return EnableBuying(false);
}

void MarsElement::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects(Ref(this));
}

void MarsElement::GrantBatch(Payment payment) {
    // A video repeats the ordinary purchase; other payments have the whole batch placed at once
    // without charge.
    if (payment == Payment::Video) return BuyRepeatedly();
    EnableObjectsOnPlanetManager::Instance()->CalculateObjectsFree(Ref(this), BatchSize());
}

}  // namespace game
