/*
 * Carries one element through its research tiers: takes the payment, boosts the element, counts
 * down and moves on. The saved UpgradesDone is both the number of tiers passed and the index of
 * the current one, so IsFinished has to be checked before a list is read through it. A tap leads
 * to Start, directly for gems or through the popup for energy; from then on UpgradeElement takes a
 * step at each refresh until CompleteTier runs. Whether a countdown is running is kept in the
 * element's IsTimer, and the seconds left in tmpTimer and the saved record.
 */
#include "game/upgrades/research/ResearchRow.h"
#include "game/state/Limits.h"

#include "engine/core/Format.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/elements/core/ElementBase.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/Gems.h"
#include "game/state/WorldEconomy.h"
#include "game/upgrades/Boost.h"
#include "game/upgrades/research/ReduceTimePopup.h"
#include "game/upgrades/research/SubCatagory.h"

using namespace engine;

namespace game {
namespace {

// Finishing early costs a gem for each of these beyond the first.
constexpr float kSecondsPerGem = 20;
// This floor decides the price up to 60 seconds left, where the formula gives (60 - 20) / 20 = 2.
constexpr int kLeastFinishPrice = 2;

std::string GetLocalizedOrEmpty(const std::string& key) {
    return key.empty() ? "" : GetText(key);
}

}  // namespace

void ResearchReduceTimeData::Describe(TypeBuilder<ResearchReduceTimeData>& type) {
    type.Field("researchName", &ResearchReduceTimeData::researchName)
        .Field("description", &ResearchReduceTimeData::description)
        .Field("icon", &ResearchReduceTimeData::icon)
        .Field("rewardInPercentage", &ResearchReduceTimeData::rewardInPercentage)
        .Field("EnergyCostOfUpgrades", &ResearchReduceTimeData::EnergyCostOfUpgrades)
        .Field("DefaultTime", &ResearchReduceTimeData::DefaultTime)
        .Field("timeReductionByRv", &ResearchReduceTimeData::timeReductionByRv)
        .Field("costToDeliverNow", &ResearchReduceTimeData::costToDeliverNow);
}

void ResearchRow::Describe(TypeBuilder<ResearchRow>& type) {
    type.Field("element", &ResearchRow::element)
        .Field("IconList", &ResearchRow::IconList)
        .Field("nameLocalizactionList", &ResearchRow::nameLocalizactionList)
        .Field("Multiplier", &ResearchRow::Multiplier)
        .Field("CostOfUpgrades", &ResearchRow::CostOfUpgrades)
        .Field("Timer", &ResearchRow::Timer)
        .Field("UseEnergyFlow", &ResearchRow::UseEnergyFlow)
        .Field("researchReduceTimeData", &ResearchRow::researchReduceTimeData);
}

// Both keys are built from ElementName, so renaming an element would cut it off from its saved
// progress.
Saved<int> ResearchRow::UpgradesDone() const {
    return {"EarthUpgradesDone_" + element->ElementName, 0, ACount()};
}

Saved<std::string> ResearchRow::Record() const {
    return {"EarthUpgrade_" + element->ElementName};
}

// IsFinished is judged by the length of this list, so the other lists of the flow in use need an
// entry for each price.
const List<float>& ResearchRow::Costs() const {
    return UseEnergyFlow ? researchReduceTimeData.EnergyCostOfUpgrades : CostOfUpgrades;
}

const List<float>& ResearchRow::Durations() const {
    return UseEnergyFlow ? researchReduceTimeData.DefaultTime : Timer;
}

// The designer's values fill in whatever the record lacks.
void ResearchRow::LoadData() {
    // Text that does not parse counts as an empty record. The number of tiers comes from the
    // designer's list, whatever the length of the saved arrays.
    const JsonValue record = JsonValue::TryParse(Record().Get()).value_or(JsonValue());
    tmpTimer = Durations();
    isCompleted.assign(tmpTimer.size(), false);
    for (int tier = 0; tier < tmpTimer.Count(); ++tier) {
        tmpTimer[tier] = record["tmpTimer"][tier].AsFloat(tmpTimer[tier]);
        isCompleted[tier] = record["isCompleted"][tier].AsBool();
    }
}

void ResearchRow::SaveData() const {
    Record() = JsonValue::Object(
                   {{"tmpTimer", JsonValue::ArrayOf(tmpTimer)}, {"isCompleted", JsonValue::ArrayOf(isCompleted)}})
                   .ToString();
    Prefs::Save();
}

// The record has to go before LoadData, which would otherwise read the old countdowns back in and
// save them again.
void ResearchRow::Reset() {
    Record().Delete();
    UpgradesDone() = 0;
    LoadData();
    SaveData();
}

// A countdown at 1 goes to 0 in one call and completes in the next. Setting it to 0 is therefore
// enough to end a tier early: the following refresh completes it.
void ResearchRow::UpgradeElement() {
    if (!row_ || IsFinished()) return;
    const float left = tmpTimer[UpgradesDone()];
    if (!element->IsTimer()) {
        ShowIdle();
    } else if (left > 0) {
        UpdateElementTimer(left - 1);
    } else {
        CompleteTier();
    }
}

void ResearchRow::CompleteTier() {
    const int tier = UpgradesDone();
    element->IsTimer() = false;
    tmpTimer[tier] = 0;
    isCompleted[tier] = true;
    SaveData();
    // CurrentView follows UpgradesDone, so the finished tier gets its look before the number moves
    // on. SetElement and ShowIdle come after, as they are meant for the next tier.
    CurrentView().CompletedFunc();
    UpgradesDone() = tier + 1;
    SetElement();
    if (!IsFinished()) ShowIdle();
}

bool ResearchRow::CanStart() const {
    // IsFinished is tested first because the price lookup below would run past the end of the
    // list.
    if (IsFinished() || element->IsTimer() || !OwnsAny(*element)) return false;
    const float balance = UseEnergyFlow ? Economy(World::Earth).Energy.Get() : static_cast<float>(Gems::Balance());
    return balance >= Costs()[UpgradesDone()];
}

void ResearchRow::OnStartTapped() {
    if (UseEnergyFlow) {
        OpenReduceTimePopupForElement();
    } else {
        ApplyElementUpgrade();
    }
}

void ResearchRow::ApplyElementUpgrade() {
    // Reported before the check, so a refused attempt is logged as well.
    Report("upgrade_");
    if (!CanStart()) return Refuse("");
    Gems::Add(-ToInt(Costs()[UpgradesDone()]));
    ParticleManager::Instance()->GenerateDimondsDrain(CurrentView().CatagoryBtn->GetNode());
    Start();
}

bool ResearchRow::ApplyElementUpgradeByEnergy(std::string_view upgradeSource) {
    Report("upgrade_energy_", upgradeSource);
    if (!CanStart()) {
        Refuse("ByEnergy");
        return false;
    }
    const int tier = UpgradesDone();
    Economy(World::Earth).Energy -= Costs()[tier];
    ParticleManager::Instance()->GenerateEnergyDrain(CurrentView().CatagoryBtn->GetNode());
    // Start takes the countdown from tmpTimer, so the full time is put there first.
    tmpTimer[tier] = Durations()[tier];
    Start();
    return true;
}

// The buttons are only disabled until the next CheckElement, which sets them again from CanStart.
void ResearchRow::Refuse(std::string_view how) const {
    if (IsFinished()) return;
    Console::Log(Concat(setting_.kind.refusalMessage, how));
    row_.EnableBuying(false);
    CurrentView().CatagoryBtn->interactable = false;
}

void ResearchRow::Start() {
    const int tier = UpgradesDone();
    Boost(*element, Multiplier[tier]);
    element->IsTimer() = true;
    CurrentView().CatagoryTimeOnFunc();
    UpdateElementTimer(tmpTimer[tier]);
    RecordUpgrade();
    // This refresh includes the row itself and takes the first step off its countdown: a tier of
    // 300 seconds stands at 299 when Start returns.
    setting_.refreshAll();
}

// Every way out of the popup starts the tier.
void ResearchRow::OpenReduceTimePopupForElement() {
    if (IsFinished() || element->IsTimer()) return;
    const int tier = UpgradesDone();
    const ResearchReduceTimeData& data = researchReduceTimeData;
    const int gemCost = ToInt(data.costToDeliverNow[tier]);
    // The cut is taken from what is left after the start. With 300 seconds and a cut of 120, Start
    // leaves 299 and the result is 179; a cut larger than the rest stops at 0.
    const auto shorten = [this](float seconds) {
        if (ApplyElementUpgradeByEnergy("watch_video")) {
            UpdateElementTimer(std::max(0.f, tmpTimer[UpgradesDone()] - seconds));
        }
    };
    // The popup has already taken the gems by now. If the start is refused, for instance because
    // the energy no longer suffices, they are given back.
    const auto deliver = [this, gemCost] {
        if (ApplyElementUpgradeByEnergy("gems_spend")) {
            UpdateElementTimer(0);
        } else {
            Gems::Add(gemCost);
        }
    };
    UIManager::Instance()->ReduceTimePopup->Open({
        .subtitle = GetLocalizedOrEmpty(data.researchName[tier]),
        .description = GetLocalizedOrEmpty(data.description[tier]),
        .icon = data.icon[tier],
        .category = element->DisplayName(),
        .rewardPercentage = data.rewardInPercentage[tier],
        .totalResearchTime = data.DefaultTime[tier],
        .rvTimeReduction = data.timeReductionByRv[tier],
        .gemCost = gemCost,
        .videoPlacement = Concat(setting_.kind.placementPrefix, element->ElementName),
        .onWatchAdSuccess = shorten,
        .onDeliverNowSuccess = deliver,
        .onClose = [this] { ApplyElementUpgradeByEnergy(""); },
    });
}

int ResearchRow::GetFinishNowGemCost(int tier) const {
    // With 300 seconds left the price is (300 - 20) / 20 = 14 gems; with 70 it is 2.5, rounded up
    // to 3. For energy rows the popup's price is the cap, and it may lie below the floor of 2.
    const int price = std::max(kLeastFinishPrice, CeilToInt((tmpTimer[tier] - kSecondsPerGem) / kSecondsPerGem));
    return UseEnergyFlow ? std::min(price, ToInt(researchReduceTimeData.costToDeliverNow[tier])) : price;
}

void ResearchRow::OnFinishNowBtnForElement() {
    // A countdown at 0 is only waiting for the refresh that completes it, so a second tap must not
    // charge again.
    if (IsFinished() || !element->IsTimer() || tmpTimer[UpgradesDone()] <= 0) return;
    if (!Gems::TrySpend(GetFinishNowGemCost(UpgradesDone()))) return;
    SoundManager::Instance()->PlaySFX(0);
    Report("upgrade_energy_", "finish_now");
    UpdateElementTimer(0);
}

// A free tier has no countdown: the boost, the completed look and the step to the next tier all
// happen at once.
void ResearchRow::FreeElementUpgradeApply() {
    if (IsFinished()) return;
    Boost(*element, FreeBoostFraction());
    row_.Celebrate(FreeBoostFraction(), element->ElementTexture);
    CurrentView().CompletedFunc();
    UpgradesDone() += 1;
    // After the last tier the row is removed at once, whereas CompleteTier leaves it in place with
    // its button hidden.
    if (IsFinished()) row_.Root()->Destroy();
    setting_.refreshAll();
}

void ResearchRow::Report(std::string_view what, std::string_view detail) const {
    // "Sea Ice" becomes "sea_ice"; dropping empty pieces keeps double spaces from giving double
    // underscores. Tiers are reported from 1, so finishing the first one early ends in
    // "upgrade_energy_1_finish_now".
    const std::string name = ToLower(Join("_", Split(element->ElementName, ' ', EmptyPieces::Drop)));
    const std::string event =
        Concat(setting_.kind.eventPrefix, name, ":", what, UpgradesDone() + 1, detail.empty() ? "" : "_", detail);
    Console::Log(event);
    AnalyticsManager::Instance()->LogBasicGAEvent(event);
}

}  // namespace game
