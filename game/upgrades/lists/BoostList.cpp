/*
 * Offers each element's boosts one step at a time. A saved count per track is both the number of
 * steps taken and the index of the next, and every price and gain is looked up through it.
 * Purchase and video meet in TakeStep, which boosts, advances the count and refreshes all rows.
 */
#include "game/upgrades/lists/BoostList.h"
#include "game/state/Limits.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "game/elements/core/ElementBase.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/WorldEconomy.h"
#include "game/upgrades/Boost.h"

using namespace engine;

namespace game {
namespace {

// In saved keys and placements. The two Mars stages share theirs.
constexpr PerWorld<std::string_view> kWorldNames{{"Earth", "Mars", "World2", "Mars"}};

}  // namespace

void BoostTrack::Describe(TypeBuilder<BoostTrack>& type) {
    type.Field("element", &BoostTrack::element)
        .Field("CostOfUpgrades", &BoostTrack::CostOfUpgrades)
        .Field("Multiplier", &BoostTrack::Multiplier);
}

void BoostList::Describe(TypeBuilder<BoostList>& type) {
    type.Field("UpgradesForElement", &BoostList::UpgradesForElement);
}

// The buttons keep references to the tracks, so the list must not be resized or reordered
// afterwards. Finished tracks get no row.
void BoostList::Initialize() {
    for (BoostTrack& track : UpgradesForElement) {
        if (!HasStepLeft(track)) continue;
        track.row = UpgradeRow::Create(world_);
        track.row.Root()->SetName(track.element->Name() + "Boost");
        track.row.OnBuy([this, &track] { ApplyUpgrade(track); });
        track.row.OnWatch(Concat("FreeUpgrade", kWorldNames[world_]), [this, &track] { FreeUpgradeApply(track); });
        SetElement(track);
    }
}

void BoostList::CheckElement() {
    for (const BoostTrack& track : UpgradesForElement) {
        if (!track.row || !HasStepLeft(track)) continue;
        SetElement(track);
        track.row.ShowElement(*track.element, Economy(world_).CanAfford(track.CostOfUpgrades[UpgradesDone(track)]));
    }
}

// Needs a step to be left, as the count is used as an index. A priced step of 0.25 reads "25%"; a
// free one takes its percentage from the remote parameter and leaves Multiplier unread.
void BoostList::SetElement(const BoostTrack& track) const {
    const int step = UpgradesDone(track);
    const bool isFree = track.CostOfUpgrades[step] <= 0;
    const std::string percentage = isFree ? FreeBoostPercentage() : ToText(track.Multiplier[step] * 100, "0");
    const std::string name = track.element->DisplayName();
    track.row.OfferAs(isFree);
    track.row.ShowCost(track.CostOfUpgrades[step]);
    track.row.SetText("Text", Concat(percentage, "%", GetText("more_energy_boost"), " ", name));
}

void BoostList::ApplyUpgrade(const BoostTrack& track) {
    if (!HasStepLeft(track)) return;
    const int step = UpgradesDone(track);
    WorldEconomy& economy = Economy(world_);
    if (!economy.CanAfford(track.CostOfUpgrades[step]) || !OwnsAny(*track.element)) {
        return track.row.EnableBuying(false);
    }
    economy.Energy -= track.CostOfUpgrades[step];
    // Comes before TakeStep, which may destroy the row.
    track.row.ShowSpending();
    TakeStep(track, track.Multiplier[step]);
}

// The step is checked when the reward arrives, since the track may have been finished in the
// meantime.
void BoostList::FreeUpgradeApply(const BoostTrack& track) {
    if (HasStepLeft(track)) TakeStep(track, FreeBoostFraction());
}

void BoostList::TakeStep(const BoostTrack& track, float fraction) {
    Boost(*track.element, fraction);
    track.row.Celebrate(fraction, track.element->ElementTexture);
    UpgradesDone(track) += 1;
    // The count has already moved: with three costs, the last step takes it from 2 to 3, where
    // there is no entry, and the row goes.
    if (!HasStepLeft(track)) track.row.Root()->Destroy();
    CheckElement();
    StepTaken();
}

// Renaming an ElementName would start its track again at 0. Both Mars stages save under "Mars", so
// an element name used in both has one count.
Saved<int> BoostList::UpgradesDone(const BoostTrack& track) const {
    return {Concat(kWorldNames[world_], "UpgradesDone_", track.element->ElementName), 0, ACount()};
}

}  // namespace game
