/*
 * Turns a mission's designer data into a row on screen and keeps its claim and its earned energy
 * in saved values. Initialize ties the mission to a row and must come before the other row
 * methods, which all work through AttachedObj. CalculateAndSetUI then measures the progress and
 * redraws the row each time it is called. The Claim button leads to the world's manager, while
 * ClaimReward, ShowClaimRV and TakeThisAction form a separate path that pays the mission's own
 * reward.
 */
#include "game/live/missions/MissionBase.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/elements/core/ElementBase.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/missions/MissionManagerBase.h"
#include "game/live/wheel/SpinWheelManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Gems.h"
#include "game/state/Limits.h"
#include "game/state/timetravel/TimeTravelManager.h"

namespace game {

using namespace engine;

namespace {

// In the order of MissionType, whose value is the index. The names are part of the saved keys, so
// renaming one would lose the progress stored under it.
constexpr std::array kTypeNames = {"Upgrade", "Unlock", "Earn", "UnlockPlanet"};
constexpr int kVideoRewardFactor = 5;

}  // namespace

void MissionBase::Describe(TypeBuilder<MissionBase>& type) {
    type.Field("missionType", &MissionBase::missionType)
        .Field("elementIndex", &MissionBase::elementIndex)
        .Field("RequiredAmount", &MissionBase::RequiredAmount)
        .Field("missionRewardType", &MissionBase::missionRewardType)
        .Field("RewardAmount", &MissionBase::RewardAmount);
}

Ref<MissionManagerBase> MissionBase::Manager() const {
    return MissionManagerBase::Of(world_);
}

// Saved state

std::string MissionBase::KeyOf(std::string_view stem) const {
    // An Upgrade mission for element 2, sixth in Earth's normal list, gets its stem, then
    // Upgrade_Normal_2, then the world's index and 5. Index must therefore be set before any saved
    // value is read, and reordering the missions makes them read other keys.
    return fmt::format("{}_{}_{}_{}_{}_{}", stem, kTypeNames.at(static_cast<size_t>(missionType)), ListName(),
                       elementIndex, IndexOf(world_), Index);
}

Saved<bool> MissionBase::IsMissionClaimed() const {
    return {KeyOf(world_ == World::Earth ? "IsMissionClaimed" : "IsMissionClaimedW2")};
}

// Gives a handle to the saved value and not just a number, so the manager can add to the result in
// place. It starts at 0.
Saved<float> MissionBase::EarnedEnergy() const {
    return {KeyOf(world_ == World::Earth ? "EarnedEnergy" : "EarnedEnergyW2"), 0.f, AnEnergy()};
}

// The goal

std::string MissionBase::SubjectName() const {
    return GetText(Subject().ElementName_Key);
}

// Makes sense only for UnlockPlanet, where elementIndex is a planet's number. For any number but 1
// and 2 there is no planet, and the title, icon and progress come out empty.
std::optional<World> MissionBase::Planet() const {
    if (elementIndex == 1) return World::Earth2;
    if (elementIndex == 2) return World::Mars;
    return std::nullopt;
}

std::string MissionBase::Title() const {
    const std::string amount = DataManager::GetString(RequiredAmount);
    switch (missionType) {
        case MissionType::Upgrade: return GetText("mission_upgrade", {SubjectName(), amount});
        case MissionType::Unlock: return GetText("mission_unlock", {SubjectName()});
        case MissionType::Earn: return GetText("mission_earn", {amount});
        case MissionType::UnlockPlanet: break;
    }
    if (!Planet()) return {};
    return GetText("mission_unlock", {GetText(Planet() == World::Mars ? "mars" : "world_2_0")});
}

Sprite MissionBase::Icon() const {
    if (missionType == MissionType::Earn) return Manager()->CashIcon;
    if (missionType != MissionType::UnlockPlanet) return Subject().ElementTexture;
    if (!Planet()) return {};
    return Planet() == World::Mars ? Manager()->marsIcon : Manager()->world2_0Icon;
}

// The share runs from 0 to 1: owning 30 of 40 gives 0.75, and owning 50 of 40 is clamped to 1.
// RequiredAmount is the divisor for Upgrade and Earn, so it has to be above 0 there. The unlocking
// kinds know only 0 and 1.
MissionBase::Progress MissionBase::Measure() const {
    switch (missionType) {
        case MissionType::Upgrade: {
            const int owned = Subject().GetSavedElements();
            return {Clamp01(static_cast<float>(owned) / RequiredAmount), Concat(owned, "/", RequiredAmount)};
        }
        case MissionType::Unlock: return {Subject().IsActivated() ? 1.f : 0.f, ""};
        case MissionType::Earn: {
            const float earned = EarnedEnergy();
            return {Clamp01(earned / RequiredAmount),
                    Concat(DataManager::GetString(earned, true), "/", DataManager::GetString(RequiredAmount, true))};
        }
        case MissionType::UnlockPlanet: break;
    }
    if (!Planet()) return {};
    return Economy(*Planet()).IsUnlocked() ? Progress{1, "100%"} : Progress{0, "0%"};
}

// The row

void MissionBase::Initialize(const Ref<Node>& row) {
    AttachedObj = row;
    // Cleared for the new row. The measuring at the end of this method sets it again if the goal
    // is already met.
    IsMissionClaimable = false;
    row->Child("Icon")->Get<Image>()->sprite = Icon();

    ClaimButton = row->Child("Claim")->Get<Button>();
    // Without this, initializing again with the same button would add a second call for each tap.
    ClaimButton->onClick.Clear();
    ClaimButton->onClick.Add(&*Manager(), &MissionManagerBase::OpenMissionCompletePopup);

    // The titles are written here because CalculateAndSetUI doesn't touch them.
    ForceSetRewardUI();
    CalculateAndSetUI();
}

void MissionBase::SetText(std::string_view part, std::string text) const {
    AttachedObj->Child(part)->Get<Label>()->SetText(std::move(text));
}

void MissionBase::ForceSetRewardUI() {
    for (const auto part : {"Title", "Title2"}) SetText(part, Title());
    UpdateRewardValue();
}

// Shows the energy that closing the manager's popup pays, not this mission's RewardAmount.
void MissionBase::UpdateRewardValue() const {
    const float energy = TimeTravelManager::GetTimeWarpEnergy(MissionManagerBase::freeEnergyTime);
    SetText("Gift/GiftTimeTravel_New/RewardText", DataManager::GetString(energy, true));
}

void MissionBase::CalculateAndSetUI() {
    UpdateRewardValue();
    const Progress progress = Measure();
    if (progress.share >= 1) IsMissionClaimable = true;
    SetText("Percent", progress.text);
    // Goes by the flag first: if the share drops to 0.9 after the goal was once met, the bar still
    // stays full.
    AttachedObj->Child("Progress")->Get<Image>()->fillAmount = IsMissionClaimable ? 1 : progress.share;
    ShowClaimable();

    // This method runs again and again for the same mission. The saved flag limits the sound to
    // the first time, even across restarts.
    if (IsMissionClaimable && !IsMissionClaimAnimated()) {
        IsMissionClaimAnimated() = true;
        SoundManager::Instance()->PlaySFX(SFXSounds::MissionComplete);
    }
}

// The row has two faces in one node: the parts of the first loop belong to a finished mission,
// those of the second to one in progress. They always switch in opposite directions.
void MissionBase::ShowClaimable() const {
    for (const auto part : {"Claim", "Gift", "Title2"}) AttachedObj->Child(part)->SetActive(IsMissionClaimable);
    for (const auto part : {"Icon", "Progress", "ProgressBG", "Percent", "Title"}) {
        AttachedObj->Child(part)->SetActive(!IsMissionClaimable);
    }
    // The second Earth's pictures need no well behind them.
    AttachedObj->Child("IconBG")->SetActive(!IsMissionClaimable && world_ == World::Earth);
}

// The mission's own reward

void MissionBase::ClaimReward(int RVReward) {
    // RVReward is a factor and not an amount: a RewardAmount of 2 after a video pays 2 * 5 = 10.
    const float amount = RewardAmount * static_cast<float>(RVReward);
    switch (missionRewardType) {
        case MissionRewardType::Diamonds: Gems::Add(ToInt(amount)); break;
        case MissionRewardType::Spins: SpinWheelManager::Instance()->CurrentSpinSheelsAvailable += ToInt(amount); break;
        case MissionRewardType::TimeTravel:
            ParticleManager::Instance()->GenerateEnergyGainParticle(Manager()->dummyObject);
            // For this kind the amount is the length of the warp in seconds, as it is in the
            // manager's Pay.
            TimeTravelManager::AddGetTimeWarpEnergy(amount, true);
            break;
    }
    SoundManager::Instance()->PlaySFX(SFXSounds::ClaimMission);
    Manager()->CheckAllMissions();
}

void MissionBase::ShowClaimRV() {
    SoundManager::Instance()->PlaySFX(0);
    // The callback runs later, when the video has been watched, so it holds the mission by Ref and
    // not by a bare pointer.
    WatchVideo("MissionClaimRV", [self = Ref(this)] { self->OnMissionRVSucess(); });
}

void MissionBase::OnMissionRVSucess() {
    ClaimReward(kVideoRewardFactor);
    TakeThisAction();
    Console::Error("RV Complete...");
}

// Hands the row to the manager, which shrinks and destroys it and then takes this mission off its
// current list.
void MissionBase::TakeThisAction() {
    Manager()->AnimateAndRefreshList(AttachedObj, Ref(this));
}

}  // namespace game
