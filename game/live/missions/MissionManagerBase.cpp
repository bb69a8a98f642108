/*
 * Shows the first unclaimed mission of a world as a row, feeds it earned energy and pays its claim
 * through a popup. Control goes in a circle: the Claim button opens the popup and marks the
 * mission as claimed, a choice there leads to Pay, Pay shrinks the row away, and RefreshList then
 * builds the next one. Initialize must come first, because it gives the missions the numbers that
 * their saved keys contain. Each world has its own manager and claim count, but the progress bar
 * and the gem popup are Earth's and serve both.
 */
#include "game/live/missions/MissionManagerBase.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/missions/MissionManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/DataManager.h"
#include "game/state/Gems.h"
#include "game/state/Limits.h"
#include "game/state/RemoteParameters.h"
#include "game/state/timetravel/TimeTravelManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRowSeconds = 0.3f;  // to grow or shrink
constexpr int kGemChoicePrice = 5;
constexpr int kClaimsForGems = 3;

// Filled by the constructors, so a manager can be found by its world from the moment it exists.
Static<PerWorld<Ref<MissionManagerBase>>> managers;

// Gives CollectedW1MissionCount for Earth and CollectedW2MissionCount for any other world. Saves
// are found under these names, so they can't change freely.
std::string CountKey(std::string_view stem, World world) {
    return Concat(stem, world == World::Earth ? "W1" : "W2", "MissionCount");
}

std::string RewardText(int seconds) {
    return "+" + DataManager::GetString(TimeTravelManager::GetTimeWarpEnergy(static_cast<float>(seconds)), true);
}

// A missing or unreadable entry leaves the amount as it was, so the designer's value stands. The
// caller's loop ends with the rewards, so only a cost can be missing altogether.
void ReadAmount(const List<std::string>& entries, int position, float& amount, std::string_view complaint) {
    const auto value = entries.Has(position) ? TryParseFloat(entries[position]) : std::nullopt;
    if (!value) Console::Log(complaint);
    amount = value.value_or(amount);
}

void EndTutorialStep() {
    // Every claim calls this, but it acts only while the tutorial is showing its mission step.
    // Setting the step to Done makes later calls stop here.
    if (TutorialProgress::kMission.State() != StepState::Showing) return;
    TutorialProgress::kMission.Set(StepState::Done);
    const auto tutorial = NewTutorial::Instance();
    tutorial->OnOffButtons(true, true);
    tutorial->IncrementTutorialLevel();
    TutorialManager::Instance()->DisableHand();
    tutorial->OffGodTutorial();
}

}  // namespace

void MissionManagerBase::Describe(TypeBuilder<MissionManagerBase>& type) {
    using Self = MissionManagerBase;
    type.Field("Missions", &Self::Missions)
        .Field("missionRowTemplate", &Self::missionRowTemplate)
        .Field("missionObjsParent", &Self::missionObjsParent)
        .Field("notificationObj", &Self::notificationObj)
        .Field("t_Notif", &Self::t_Notif)
        .Field("g_MissionsScreen", &Self::g_MissionsScreen)
        .Field("g_MissionsHUDIcon", &Self::g_MissionsHUDIcon)
        .Field("CashIcon", &Self::CashIcon)
        .Field("world2_0Icon", &Self::world2_0Icon)
        .Field("marsIcon", &Self::marsIcon)
        .Field("AnimateCompletedMissionIcon", &Self::AnimateCompletedMissionIcon)
        .Field("dummyObject", &Self::dummyObject)
        .Method("OpenMissions", &Self::OpenMissions)
        .Method("CloseMissions", &Self::CloseMissions)
        .Method("ToggleMissions", &Self::ToggleMissions)
        .Method("AnimateMission", &Self::AnimateMission)
        .Method("SetMissionValues", &Self::SetMissionValues);
    type.Field("missionCompletePopup", &Self::missionCompletePopup)
        .Field("EnergyImgObj", &Self::EnergyImgObj)
        .Field("OtherBtnsObj", &Self::OtherBtnsObj)
        .Field("CollectByFreeObj", &Self::CollectByFreeObj)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("FreeEnergyTxt", &Self::FreeEnergyTxt)
        .Field("RVEnergyTxt", &Self::RVEnergyTxt)
        .Field("GemsEnergyTxt", &Self::GemsEnergyTxt)
        .Field("EarnTextFree", &Self::EarnTextFree)
        .Field("rvEnergyTime", &Self::rvEnergyTime)
        .Field("gemEnergyTime", &Self::gemEnergyTime)
        .Method("CallCollectByFree", &Self::CallCollectByFree)
        .Method("CallCollectRVVideo", &Self::CallCollectRVVideo)
        .Method("CallCollectByDiamond", &Self::CallCollectByDiamond)
        .Method("CallClose", &Self::CallClose);
}

// The saved count starts at 0 and the saved target at 3. Each manager also enters itself under its
// world here, for Of to find.
MissionManagerBase::MissionManagerBase(World world)
    : collected_(CountKey("Collected", world), 0, ACount()),
      target_(CountKey("Target", world), kClaimsForGems, ACount(1)) {
    (*managers)[world] = this;
}

Ref<MissionManagerBase> MissionManagerBase::Of(World world) {
    return (*managers)[world];
}

void MissionManagerBase::OnCreate() {
    // Writes a first value only if there is none, so a claim made in an earlier run is not
    // forgotten.
    if (!hasClaimedBefore_.Exists()) hasClaimedBefore_ = false;
}

void MissionManagerBase::Initialize() {
    Console::Log("Initializing Mission Manager");
    // Must come before RefreshList, which reads the claimed flags under keys that contain Index.
    for (int i = 0; i < Missions.Count(); ++i) Missions[i]->Index = i;
    RefreshList();
    isInitialized = true;
}

void MissionManagerBase::Operate() {
    int claimable = 0;
    for (const auto& mission : CurrentMissions) {
        mission->CalculateAndSetUI();
        // The flag adds 0 or 1, so the sum is the number of rows waiting to be claimed.
        claimable += mission->IsMissionClaimable;
    }
    notificationObj->SetActive(claimable > 0);
    if (claimable > 0) t_Notif->SetText(ToText(claimable));
}

void MissionManagerBase::CheckForEarnMissionAndAdd(float amount) {
    // Before Initialize the missions have no numbers yet, and energy could be saved under the
    // wrong key.
    if (!isInitialized) return;
    for (const auto& mission : CurrentMissions) {
        // Only a current mission collects energy. What was produced before its row appeared
        // doesn't count towards it.
        if (mission->missionType == MissionType::Earn) mission->EarnedEnergy() += amount;
    }
}

void MissionManagerBase::CheckAllMissions() {
    g_MissionsHUDIcon->SetActive(!CurrentMissions.empty());
}

// The bar is Earth's, but the list, the count and the target are this manager's own. A manager
// whose world is off screen would overwrite the other's bar, so RefreshList and AddRow check the
// active world first.
void MissionManagerBase::UpdateMissionProgress() {
    const auto earth = MissionManager::Instance();
    earth->MissionProgressBarBGObj->SetActive(!CurrentMissions.empty());
    // The casts keep 2 claims of 3 at about 0.67, where a division of whole numbers would give 0.
    earth->MissionProgressBar->fillAmount = static_cast<float>(collected_) / static_cast<float>(target_);
}

// The list

MissionManagerBase::MissionList MissionManagerBase::GetMissions() const {
    // Goes in list order and stops at the first hit, so the result holds one mission, or none when
    // all are claimed.
    for (const auto& mission : Missions) {
        if (mission->IsMissionAvailable()) return {mission};
    }
    return {};
}

void MissionManagerBase::RefreshList() {
    for (const auto& mission : GetMissions()) {
        // RefreshList never sets this back to false, so claiming the last mission doesn't lock the
        // panel.
        isMissionPanelShow = true;
        // A claimed mission keeps its row until it is paid, and the next one waits for that.
        if (CurrentMissions.empty()) AddRow(mission);
    }
    // Rows that were already there are rewritten too, which brings in amounts that
    // SetMissionValues has changed since.
    for (const auto& mission : CurrentMissions) mission->ForceSetRewardUI();
    // AddRow updates the bar when there is a row. This covers the empty list, for which the bar
    // has to be hidden.
    if (CurrentMissions.empty() && Of(ActiveWorld()) == this) UpdateMissionProgress();
    CheckAllMissions();
}

void MissionManagerBase::AddRow(const Ref<MissionBase>& mission) {
    const Ref<Node> row = Instantiate(missionRowTemplate, missionObjsParent);
    // The mission goes on the list before anything else happens. RefreshList runs again when the
    // row has grown, and finding the list filled keeps it from adding the same mission twice.
    CurrentMissions.push_back(mission);
    currMission = mission;
    mission->Initialize(row);
    row->SetLocalScale(Vec3(0));
    Tween::Scale(row, 1, kRowSeconds).OnComplete(this, &MissionManagerBase::RefreshList);
    // The bar belongs to the world on screen, which may have changed while this one loaded.
    if (Of(ActiveWorld()) == this) UpdateMissionProgress();
}

void MissionManagerBase::AnimateAndRefreshList(const NodeRef& row, const Ref<MissionBase>& mission) {
    // The row may still be growing, and that tween would work against the shrinking.
    Tween::CancelAll(row);
    Tween::Scale(row, 0, kRowSeconds).OnComplete(this, [this, row, mission] {
        row->Destroy();
        // Has to come before RefreshList, which adds the next row only when the list is empty.
        CurrentMissions.Remove(mission);
        RefreshList();
    });
}

void MissionManagerBase::SetMissionValues() {
    Console::Log("Setting Remote Reward");
    const List<std::string> rewards = Split(RemoteParameters::MissionRewards, ',');
    const List<std::string> costs = Split(RemoteParameters::MissionCosts, ',');
    // Stops at the end of the shorter list: two rewards for five missions change only the first
    // two.
    for (int i = 0; Missions.Has(i) && rewards.Has(i); ++i) {
        MissionBase& mission = *Missions[i];
        ReadAmount(rewards, i, mission.RewardAmount, "Remote Reward Error");
        // These missions have no amount to reach. Their place in the costs still counts, because
        // every mission looks up its own position: with an Unlock mission second, the third
        // mission still reads the third cost.
        if (mission.missionType == MissionType::Unlock || mission.missionType == MissionType::UnlockPlanet) continue;
        ReadAmount(costs, i, mission.RequiredAmount, "Remote Costs Error");
    }
}

// The panel

void MissionManagerBase::OpenMissions() {
    // Comes before the check, because it is what allows the panel to open, and it also builds a
    // missing row.
    RefreshList();
    if (!isMissionPanelShow) return;
    g_MissionsScreen->SetActive(true);
    Console::Log(Concat("Missions = ", Missions.Count()));
}

void MissionManagerBase::CloseMissions() {
    g_MissionsScreen->SetActive(false);
}

void MissionManagerBase::ToggleMissions() {
    g_MissionsScreen->Active() ? CloseMissions() : OpenMissions();
}

void MissionManagerBase::AnimateMission() {
    // As a child of the HUD icon, the copy flies to that icon's centre by moving to local zero.
    const Ref<Node> icon = Instantiate(AnimateCompletedMissionIcon, g_MissionsHUDIcon);
    icon->SetLocalPosition({50, 100, 0});
    icon->SetLocalScale({2, 2, 1});
    // Drawn once and shared, so that the shrinking, the flight and the removal all end together.
    const float seconds = Random::Range(0.3f, 0.6f);
    Tween::Scale(icon, {0.8f, 0.8f, 1}, seconds);
    Tween::MoveLocal(icon, Vec3(0), seconds);
    icon->DestroyAfter(seconds);
}

// The claim

void MissionManagerBase::OpenMissionCompletePopup() {
    // A paid row can still be tapped while it shrinks.
    if (currMission->IsMissionClaimed()) return;
    EndTutorialStep();
    ShowChoices();
    IncressMissionCount();
    missionCompletePopup->SetActive(true);
    SoundManager::Instance()->PlaySFX(SFXSounds::ClaimMission);
    // Marked when the popup opens, not when a choice is paid. From now on GetMissions passes over
    // this mission, while its row stays on the list until Pay has removed it.
    currMission->IsMissionClaimed() = true;
}

// The very first claim is paid like a video, for nothing.
void MissionManagerBase::ShowChoices() {
    // The three lines read the flag before it is set below. The first claim therefore shows only
    // the free button, and later ones show the other choices and the close button.
    CollectByFreeObj->SetActive(!hasClaimedBefore_);
    OtherBtnsObj->SetActive(hasClaimedBefore_);
    CloseBtn->SetActive(hasClaimedBefore_);
    hasClaimedBefore_ = true;

    FreeEnergyTxt->SetText(RewardText(freeEnergyTime));
    RVEnergyTxt->SetText(RewardText(rvEnergyTime));
    // The free button pays the video's time, so it shows the same amount as the video.
    EarnTextFree->SetText(RewardText(rvEnergyTime));
    // Doubled here and again in CallCollectByDiamond. The two have to agree, or the label would
    // promise another amount than the one paid.
    GemsEnergyTxt->SetText(RewardText(2 * gemEnergyTime));
}

void MissionManagerBase::CallCollectByFree() {
    Pay(rvEnergyTime);
}

void MissionManagerBase::CallCollectRVVideo() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("MissionClaimRV", [self = Ref(this)] { self->Pay(self->rvEnergyTime); });
}

void MissionManagerBase::CallCollectByDiamond() {
    // If the gems can't be spent, nothing is paid and the popup stays open for another choice.
    if (Gems::TrySpend(kGemChoicePrice)) Pay(2 * gemEnergyTime);
}

// Closing is a choice as well and pays the free amount, so the row is always cleared by a payment.
void MissionManagerBase::CallClose() {
    Pay(freeEnergyTime);
}

void MissionManagerBase::Pay(int seconds) {
    // Another choice may have been taken while a video was on its way.
    if (!missionCompletePopup->Active()) return;
    // Hidden before anything is paid, since the check above relies on it to turn away a second
    // payment.
    missionCompletePopup->SetActive(false);
    TimeTravelManager::AddGetTimeWarpEnergy(static_cast<float>(seconds), true);
    // This is still the mission that was claimed, because AddRow waits until its row is gone.
    AnimateAndRefreshList(currMission->AttachedObj, currMission);
    ParticleManager::Instance()->GenerateEnergyGainParticle(EnergyImgObj);
    CheckNGetMissionGems();
}

void MissionManagerBase::IncressMissionCount() {
    // Capped at the target, so the bar never runs past full.
    collected_ = std::min<int>(collected_ + 1, target_);
    UpdateMissionProgress();
}

void MissionManagerBase::CheckNGetMissionGems() {
    // With a target of 3, the first two claims end here and the third opens the gem popup and
    // starts the count again at 0. The count went up when the claim popup opened, but this check
    // waits for Pay, so the two popups don't compete.
    if (collected_.Get() < target_) return;
    MissionManager::Instance()->OpenMissionGemsRewardPopup();
    collected_ = 0;
    UpdateMissionProgress();
}

}  // namespace game
