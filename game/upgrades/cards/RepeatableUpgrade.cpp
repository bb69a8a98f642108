/*
 * Sells the cards that never run out by being bought, at a saved price that grows with each paid
 * step. The base class handles wiring, payment and refresh, and the subclasses supply the button,
 * the price, the value to raise and its text. These cards do not create a row but take over the
 * one around a button that the world's HUD already holds.
 */
#include "game/upgrades/cards/RepeatableUpgrade.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "game/presentation/hud/WorldHud.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/WorldEconomy.h"

using namespace engine;

namespace game {
namespace {

// From this tap energy on, a step adds half the card's Multiplier.
constexpr float kTapEnergyOfHalfSteps = 10'000'000;
constexpr float kTapEnergyCeiling = 1'000'000'000;

}  // namespace

void RepeatableUpgrade::Initialize() {
    row_ = UpgradeRow(ButtonIn(*WorldHud::Of(world_))->GetNode()->Parent());
    row_.OnBuy([this] { ApplyUpgrade(); });
    // The qualified name bypasses the override, so a tap card is not fully refreshed before its
    // own Initialize has wired the video.
    RepeatableUpgrade::CheckElement();
}

void RepeatableUpgrade::CheckElement() {
    if (!row_) return;
    row_.SetText("CurrentText", CurrentText());
    // Also when it cannot be afforded: the other Mars stage may have raised it.
    row_.ShowCost(Price());
    row_.EnableBuying(Economy(world_).CanAfford(Price()));
}

// The old price is paid before it grows. On Earth an offline card at 100 costs 180 next, then 324;
// a tap card doubles to 200.
void RepeatableUpgrade::ApplyUpgrade() {
    WorldEconomy& economy = Economy(world_);
    if (!economy.CanAfford(Price())) return row_.EnableBuying(false);
    economy.Energy -= Price().Get();
    Raise();
    Price() *= PriceGrowth();
    NumberOfClicks() += 1;

    row_.ShowCost(Price());
    row_.Celebrate(Step(), ElementTexture);
    row_.ShowSpending();
    if (RefreshesAtOnce()) CheckElement();
}

std::string_view RepeatableUpgrade::KeySuffix() const {
    return InfoOf(IsMars(world_) ? World::Mars : world_).keySuffix;
}

// UpgradeIndex is part of the key, so the two Mars stages share a price only where their cards
// have the same index.
Saved<float> RepeatableUpgrade::OfflinePrice(std::string_view stem) const {
    return {Concat(stem, KeySuffix(), "_", UpgradeIndex), CostOfUpgrade, AnEnergy()};
}

Ref<Button> OfflineCapacityUpgrade::ButtonIn(const WorldHud& hud) const {
    return hud.UpgradeOfflineCapacityButton;
}

// Steps compound: a share of 0.5 raised by 0.2 becomes 0.6, shown as 60%, and the next step starts
// from there.
void OfflineCapacityUpgrade::Raise() {
    Economy(world_).OfflineProductionEnergyMultiplier *= 1 + Step();
}

std::string OfflineCapacityUpgrade::CurrentText() const {
    const float share = Economy(world_).OfflineProductionEnergyMultiplier;
    return Concat(GetText("current_offline_capacity"), " : ", DataManager::GetString(share * 100), "%");
}

Ref<Button> OfflineTimeUpgrade::ButtonIn(const WorldHud& hud) const {
    return hud.UpgradeOfflineTimeButton;
}

void OfflineTimeUpgrade::Raise() {
    Economy(world_).OfflineProductionHourMultiplier *= 1 + Step();
}

// Splits the hours into whole hours and minutes: 2.25 gives 2 hours and 0.25 * 60 = 15 minutes.
std::string OfflineTimeUpgrade::CurrentText() const {
    const double hours = Economy(world_).OfflineProductionHourMultiplier.Get();
    return Format("{0} : {1:00}{2} {3:00}{4}", GetText("current_offline_time"), ToInt(hours), GetText("hours_short"),
                  ToInt((hours - std::trunc(hours)) * 60), GetText("minutes_unit"));
}

void TapEnergyUpgrade::Initialize() {
    RepeatableUpgrade::Initialize();
    row_.OnWatch(Concat("SunUpgrade", WorldName()), [this] { WatchComplete(); });
    row_.SetText("TextMax", "");
}

void TapEnergyUpgrade::CheckElement() {
    if (!row_) return;
    RepeatableUpgrade::CheckElement();
    const bool isOpen = RemoteParameters::Is_Sun_Available == 1 && Economy(world_).TapEnergy < kTapEnergyCeiling;
    row_.SetText("Text", Caption());
    row_.SetText("TextMax", isOpen ? "" : GetText("maxed"));
    row_.Part("Button")->SetActive(isOpen);
    // The video is offered while the count is even, so before the first, third and fifth step.
    // Paid steps count as well.
    row_.Part("WatchButton")->SetActive(isOpen && UpgradesMade() % 2 == 0);
}

Ref<Button> TapEnergyUpgrade::ButtonIn(const WorldHud& hud) const {
    return hud.UpgradeTapEnergyButton;
}

Saved<float> TapEnergyUpgrade::Price() const {
    return {Concat("CurrentUpgradeTapEnergy", WorldName(), "Cost"), CostOfUpgrade, AnEnergy()};
}

Saved<int> TapEnergyUpgrade::UpgradesMade() const {
    return {Concat("SunUpgradesMade", WorldName()), 0, ACount()};
}

bool TapEnergyUpgrade::IsHalved() const {
    return Economy(world_).TapEnergy >= kTapEnergyOfHalfSteps;
}

// Shared by purchase and video. A video therefore moves the count but leaves the price and
// NumberOfClicks as they were.
void TapEnergyUpgrade::Raise() {
    Economy(world_).TapEnergy *= 1 + Step();
    UpgradesMade() += 1;
}

// The swap is made in the English text, before translation, and fits a card whose Text says
// "100%".
std::string TapEnergyUpgrade::Caption() const {
    return Translate(IsHalved() ? Replace(Text, "100%", "50%") : Text);
}

std::string TapEnergyUpgrade::CurrentText() const {
    return Concat(GetText("current_energy_tap"), " : ", DataManager::GetString(Economy(world_).TapEnergy.Get()));
}

}  // namespace game
