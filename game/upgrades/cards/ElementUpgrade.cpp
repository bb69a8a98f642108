/*
 * Runs a card that can be taken once, either for energy or for a video. Both ways end in Grant,
 * which boosts the element and saves the card as applied. The row stays up after that, and a later
 * CheckElement hides it.
 */
#include "game/upgrades/cards/ElementUpgrade.h"
#include "game/state/Limits.h"

#include "engine/core/Format.h"
#include "game/elements/earth/Element.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"
#include "game/upgrades/Boost.h"

using namespace engine;

namespace game {

void ElementUpgrade::Initialize() {
    row_ = UpgradeRow::Create(World::Earth);
    row_.Root()->SetName(Name());
    row_.OnBuy([this] { ApplyUpgrade(); });
    row_.OnWatch("FreeUpgrade", [this] { FreeUpgradeApply(); });
    row_.ShowCost(Cost());
}

void ElementUpgrade::CheckElement() {
    if (!row_) return;
    if (IsApplied()) return row_.HideSoon();
    row_.ShowElement(Boosted(), Economy(World::Earth).CanAfford(Cost()));
}

// Means and ownership are tested again because the button shows the state of the last refresh.
// Energy may have been spent since.
void ElementUpgrade::ApplyUpgrade() {
    if (IsApplied()) return;
    WorldEconomy& earth = Economy(World::Earth);
    if (!earth.CanAfford(Cost()) || !OwnsAny(Boosted())) return row_.EnableBuying(false);
    earth.Energy -= Cost();
    Grant(false);
    row_.ShowSpending();
}

// The saved flag is tested here too, as a video's reward arrives without passing through
// ApplyUpgrade. A second call then adds nothing.
void ElementUpgrade::Grant(bool isFree) {
    if (IsApplied()) return;
    const float fraction = isFree ? FreeBoostFraction() : Multiplier;
    Boost(Boosted(), fraction);
    IsApplied() = true;
    row_.Celebrate(fraction, ElementTexture);
    // The card stays until the next refresh, but must not start another video meanwhile.
    row_.Part("WatchButton")->SetActive(false);
}

std::string ElementUpgrade::Caption() const {
    if (!IsFreeUpgrade) return Upgrade::Caption();
    return Concat(FreeBoostPercentage(), "% ", BoostPhrase(), " ", Boosted().DisplayName());
}

// Cards count from 1 and the list from 0, so card 9 needs an entry at Elements[8].
const ElementBase& ElementUpgrade::Boosted() const {
    return *GameManager::Instance()->Elements[number_ - 1];
}

float ElementUpgrade::Cost() const {
    return Saved<float>(Concat("CurrentUpgrade", number_, "EnergyCost_", UpgradeIndex), CostOfUpgrade, AnEnergy());
}

}  // namespace game
