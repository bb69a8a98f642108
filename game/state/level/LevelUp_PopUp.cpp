/*
 * Offers several rewards for one level and pays the one chosen. OnEnable fixes the base amount
 * from the active world's production and writes it, multiplied, on the labels; the button handlers
 * then end in Grant, which pays and hands control back to LevelUp::closeRewardPanel. Because that
 * call raises the level, reports that name the level have to be sent before Grant.
 */
#include "game/state/level/LevelUp_PopUp.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"
#include "game/state/level/LevelUp.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

namespace {

// Sent before the level rises.
void ReportLevel() {
    AnalyticsManager::Instance()->LogLevelUpEvent(
        Concat(InfoOf(ActiveWorld()).analyticsTag, ":level_", LevelProgress(ActiveWorld()).level));
}

// Sends two events, one for the way of paying and one for the level, for example a tag followed by
// :gems and then the same tag followed by :level_3.
void ReportReward(std::string_view paidWith) {
    AnalyticsManager::Instance()->LogLevelUpEvent(Concat(InfoOf(ActiveWorld()).analyticsTag, ":", paidWith));
    ReportLevel();
}

}  // namespace

void LevelUp_PopUp::Describe(TypeBuilder<LevelUp_PopUp>& type) {
    type.Field("baseRewardEnergyText", &LevelUp_PopUp::baseRewardEnergyText)
        .Field("diamondRewardEnergyText", &LevelUp_PopUp::diamondRewardEnergyText)
        .Field("diamondDisplayEnergyText", &LevelUp_PopUp::diamondDisplayEnergyText)
        .Field("videoRewardEnergy30Text", &LevelUp_PopUp::videoRewardEnergy30Text)
        .Field("videoDisplayEnergy30Text", &LevelUp_PopUp::videoDisplayEnergy30Text)
        .Field("EnergyImages", &LevelUp_PopUp::EnergyImages)
        .Field("otherBtnsObj", &LevelUp_PopUp::otherBtnsObj)
        .Field("collectByFreeObj", &LevelUp_PopUp::collectByFreeObj)
        .Field("videoRewardEnergy5Text", &LevelUp_PopUp::videoRewardEnergy5Text)
        .Field("videoDisplayEnergy5Text", &LevelUp_PopUp::videoDisplayEnergy5Text)
        .Field("EarnTextFreeText", &LevelUp_PopUp::EarnTextFreeText)
        .Method("EarnByFree", &LevelUp_PopUp::EarnByFree)
        .Method("EarnByDiamond", &LevelUp_PopUp::EarnByDiamond)
        .Method("EarnByVideo30", &LevelUp_PopUp::EarnByVideo30)
        .Method("EarnByFirstFree", &LevelUp_PopUp::EarnByFirstFree)
        .Method("EarnByVideo5_Reward", &LevelUp_PopUp::EarnByVideo5_Reward);
}

void LevelUp_PopUp::OnStart() {
    // Writes a zero only when the key is missing, so a count that is already saved survives.
    if (Saved<int> freeRewardsTaken{"CollectByFreeByLevelUp"}; !freeRewardsTaken.Exists()) freeRewardsTaken = 0;
}

void LevelUp_PopUp::OnEnable() {
    SetActiveIfPresent(collectByFreeObj, false);
    SetActiveIfPresent(otherBtnsObj, true);
    // Taken once per opening, so Grant pays from the same base as the labels even if production
    // changes meanwhile. A production of 5 gives a base of 100, which makes 5000 for diamonds and
    // 3000 for the long video.
    baseEarn_ = ActiveEconomy().Production * baseEarning_Sec;

    const auto amount = [&](int multiplier) {
        return "+" + DataManager::GetString(baseEarn_ * static_cast<float>(multiplier), true);
    };
    baseRewardEnergyText->SetText(amount(1));
    diamondRewardEnergyText->SetText(amount(claimDiamond_x));
    diamondDisplayEnergyText->SetText(
        GetText("levelup_collect", {ToText(claimDiamond_x), ToText(RemoteParameters::levelup_Diamond_Cost_Value)}));
    videoRewardEnergy30Text->SetText(amount(claim30SecVideo_x));
    videoDisplayEnergy30Text->SetText(GetText("levelup_get", {ToText(claim30SecVideo_x)}));
    // The labels from here on may be absent from a layout, unlike those above, which are used
    // without a check.
    SetTextIfPresent(videoRewardEnergy5Text, amount(claim5SecVideo_x));
    SetTextIfPresent(videoDisplayEnergy5Text, GetText("levelup_get", {ToText(claim5SecVideo_x)}));
    SetTextIfPresent(EarnTextFreeText, amount(claimFree_x));
}

// LevelUp calls this after it activates the panel; OnEnable sets the texts but leaves the images
// alone.
void LevelUp_PopUp::UpdateEnergyImage() {
    ShowActiveEnergy(EnergyImages);
}

void LevelUp_PopUp::EarnByFree() {
    AnalyticsManager::Instance()->LogBasicGAEvent(
        Concat("levelup:", InfoOf(ActiveWorld()).analyticsTag, ":level_close"));
    // Must stay ahead of Grant, which would otherwise make this report the next level.
    ReportLevel();
    Grant(1);
}

void LevelUp_PopUp::EarnByDiamond() {
    // A failed payment ends here: nothing is reported or granted, and the popup stays open for
    // another choice.
    if (!Gems::TrySpend(RemoteParameters::levelup_Diamond_Cost_Value)) return;
    ReportReward("gems");
    Grant(claimDiamond_x);
}

void LevelUp_PopUp::EarnByVideo30() {
    SoundManager::Instance()->PlaySFX(0);
    // Owners of the no-ads purchase are left out of this event, but they go through the same
    // WatchVideo call.
    if (!NoAdsForeverManager::Instance()->IsNoAdsForeverIAP)
        AnalyticsManager::Instance()->LogLevelUpEvent("EarnByVideo30");
    // The reward is paid in the callback, not here, so code added after this call can't count on
    // the energy or the new level.
    WatchVideo("EarnByVideo30", [this] { EarnByVideo30_Reward(); });
}

void LevelUp_PopUp::EarnByVideo30_Reward() {
    ReportReward("rv_video");
    Grant(claim30SecVideo_x);
}

void LevelUp_PopUp::EarnByFirstFree() {
    Grant(claimFree_x);
}

void LevelUp_PopUp::EarnByVideo5_Reward() {
    Grant(claim5SecVideo_x);
}

// Every reward ends here. The multiplier applies to baseEarn_, so 1 pays the plain 20 seconds of
// production and 50 pays 1000 seconds' worth.
void LevelUp_PopUp::Grant(int multiplier) {
    const auto level = LevelUp::Instance();
    ParticleManager::Instance()->GenerateEnergyGainParticle(level->levelText->GetNode());
    ActiveEconomy().Energy += baseEarn_ * static_cast<float>(multiplier);
    // Comes last because it raises the level, hides the panel that holds this popup and starts the
    // next bar.
    level->closeRewardPanel();
}

}  // namespace game
