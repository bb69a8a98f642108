/*
 * Offers the one-time boost cards of the first Mars stage and remembers which were taken.
 * Initialize must come first, as it builds the rows that SetButtonElements labels and CheckElement
 * keeps priced. A card is taken either by paying energy or by watching a video; the two paths
 * differ in their checks and in the size of the gain, and meet in Take. A card's index is part of
 * its saved keys, so its position is its identity.
 */
#include "game/mars/MarsUpgrades.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "game/mars/elements/GatedElement.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/Limits.h"
#include "game/state/WorldEconomy.h"
#include "game/upgrades/cards/Upgrade.h"

namespace game {

using namespace engine;

namespace {

std::string CaptionOf(const MarsUpgradeCard& card) {
    const std::string boost = GetText("more_energy_boost");
    // A free card ignores its own Text and is captioned from the video's percentage and the
    // element's name. Without an element there is no name to show, so it falls back on Text.
    if (card.IsFreeUpgrade && card.Element) {
        return Concat(FreeBoostPercentage(), "%", boost, " ", card.Element->DisplayName());
    }
    // The phrase comes last, since its English text is itself one of those that Translate knows.
    return Replace(Upgrade::Translate(GatedElement::FindAndReplaceElement(card.Text)), "More Mars Energy Boost from",
                   boost);
}

}  // namespace

void MarsUpgradeCard::Describe(TypeBuilder<MarsUpgradeCard>& type) {
    type.Field("Text", &MarsUpgradeCard::Text)
        .Field("Element", &MarsUpgradeCard::Element)
        .Field("CostOfUpgrade", &MarsUpgradeCard::CostOfUpgrade)
        .Field("Multiplier", &MarsUpgradeCard::Multiplier)
        .Field("IsFreeUpgrade", &MarsUpgradeCard::IsFreeUpgrade);
}

void MarsUpgrades::Describe(TypeBuilder<MarsUpgrades>& type) {
    type.Field("cards", &MarsUpgrades::cards);
}

Saved<bool> MarsUpgrades::IsApplied(int i) const {
    // The key for the card at index 3 is "IsMarsUpgradeCreation_3"; inserting a card before it
    // would hand its state to another.
    return {Concat("IsMarsUpgradeCreation_", i)};
}

float MarsUpgrades::CurrentUpgradeEnergyCost(int i) const {
    // Falls back on the card's CostOfUpgrade when no price has been saved.
    return Saved<float>(Concat("CurrentUpgradeEnergyCostMarsCreation_", i), cards[i].CostOfUpgrade, AnEnergy());
}

void MarsUpgrades::Initialize() {
    for (int i = 0; i < cards.Count(); ++i) {
        const UpgradeRow& row = cards[i].row = UpgradeRow::Create(World::Mars);
        row.Root()->SetName(Concat("MarsCard", i));
        // The callbacks keep the index, not the card, and look the card up again when they run.
        row.OnBuy([this, i] { ApplyUpgrade(i); });
        row.OnWatch("FreeUpgradeMars", [self = Ref(this), i] { self->FreeUpgradeApply(i); });
        row.ShowCost(CurrentUpgradeEnergyCost(i));
        row.OfferAs(cards[i].IsFreeUpgrade);
    }
}

void MarsUpgrades::SetButtonElements() {
    // Rows are built in order, so the first card without one means that none of the later ones has
    // one either.
    for (int i = 0; i < cards.Count() && cards[i].row; ++i) {
        const MarsUpgradeCard& card = cards[i];
        card.row.SetText("Text", CaptionOf(card));
        if (card.Element) card.row.SetIcon(card.Element->ElementTexture);
        card.row.Root()->SetActive(!IsApplied(i));
    }
}

void MarsUpgrades::CheckElement() {
    for (int i = 0; i < cards.Count(); ++i) {
        const MarsUpgradeCard& card = cards[i];
        // Skips a missing row instead of stopping, and leaves taken cards alone so that their rows
        // stay as they are.
        if (!card.row || IsApplied(i)) continue;
        const float price = CurrentUpgradeEnergyCost(i);
        card.row.ShowCost(price);
        if (card.Element) card.row.ShowElement(*card.Element, Economy(World::Mars).CanAfford(price));
    }
}

void MarsUpgrades::ApplyUpgrade(int i) {
    if (IsApplied(i)) return;
    const MarsUpgradeCard& card = cards[i];
    WorldEconomy& mars = Economy(World::Mars);
    const float price = CurrentUpgradeEnergyCost(i);
    // Checked again here because energy or ownership may have changed since the last refresh. With
    // a price of 100 and 80 energy, the button is disabled and nothing is deducted.
    if (!mars.CanAfford(price) || (card.Element && !OwnsAny(*card.Element))) return card.row.EnableBuying(false);
    mars.Energy -= price;
    card.row.ShowSpending();
    Take(i, card.Multiplier);
}

void MarsUpgrades::FreeUpgradeApply(int i) {
    if (IsApplied(i)) return;
    // The row lingers, but must not start another video meanwhile.
    cards[i].row.Part("WatchButton")->SetActive(false);
    // The gain comes from the video's own fraction; the card's Multiplier applies only to a paid
    // card.
    Take(i, FreeBoostFraction());
}

void MarsUpgrades::Take(int i, float fraction) {
    const MarsUpgradeCard& card = cards[i];
    // Marked before the boost is given, so both callers' IsApplied checks turn away a second
    // attempt while the row is still visible.
    IsApplied(i) = true;
    if (card.Element) {
        Boost(*card.Element, fraction);
        card.row.Celebrate(fraction, card.Element->ElementTexture);
    }
    RecordUpgrade();
    card.row.HideSoon();
    // Raised last, when the card is already marked and its boost applied, so listeners see the
    // finished state.
    CardTaken();
}

}  // namespace game
