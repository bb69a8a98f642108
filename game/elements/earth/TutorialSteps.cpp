/*
 * Moves the first-time tutorial on as the counts of water and land grow. One method belongs before
 * a tap on water and one after a purchase of it, while the world arrows look at both elements.
 * Each step has a mark in TutorialProgress that is set when the step is shown, and that mark is
 * what keeps later calls from showing it again.
 */
#include "game/elements/earth/TutorialSteps.h"

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/elements/earth/Element.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/missions/MissionManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

void Report(const std::string& event) {
    AnalyticsManager::Instance()->LogBasicGAEvent(event);
}

void FinishFirstPurchase() {
    NewTutorial::Instance()->OnEnableObjectBYQueue(NewTutorial::kFirstPurchase);
    NewTutorial::Instance()->OnOffButtons(true, false);
    TutorialProgress::kFirstPurchase.Set(StepState::Showing);
    const World world = ActiveWorld();
    // Earth reports "world_1:tutorial:step_2", Earth2 the same with 2, and any other world with 3.
    Report(Concat("world_", world == World::Earth ? 1 : world == World::Earth2 ? 2 : 3, ":tutorial:step_2"));
}

void TeachTurning() {
    const auto tutorial = NewTutorial::Instance();
    // AfterWaterBought tests this for 0, so without it each further purchase would teach turning
    // again and never get to the mission.
    TutorialProgress::Get().PinchNZoom = 1;
    tutorial->IncrementTutorialLevel();
    // He is still there for a player who has come this far without ever holding the button.
    tutorial->OffGodTutorial();
    UIManager::Instance()->infinityObj->SetActive(true);
    tutorial->OnOffButtons(false, true);
}

void TeachClaiming(Element& water) {
    const auto tutorial = NewTutorial::Instance();
    const auto missions = MissionManager::Instance();
    UIManager::Instance()->ResetTapAndHold2(water);
    tutorial->OnEnableObjectBYQueue(NewTutorial::kBasics);
    // After a gift of water the claim may be over, and the next mission out of a locked player's reach.
    if (missions->Missions[0]->IsMissionClaimed()) return TutorialProgress::kMission.Set(StepState::Done);

    missions->OpenMissions();
    missions->Operate();
    tutorial->CallGodTutorial(NewTutorial::kMission);
    TutorialManager::Instance()->ActiveHand(missions->CurrentMissions[0]->ClaimButton->GetNode(), 30);
    tutorial->OnOffButtons("");
    TutorialProgress::kMission.Set(StepState::Showing);
    Report("world_1:tutorial:step_4");
}

// Called 1.5 seconds after the two world buttons have been switched on.
void PointAtWorldArrows() {
    Report("world_1:tutorial:step_6");
    UIManager::Instance()->ResetTapAndHold2();
    NewTutorial::Instance()->CallAttowTutorial();
}

}  // namespace

void TutorialSteps::BeforeWaterTapped() {
    if (!TutorialProgress::Get().IsAskedToKeepAdding()) return;
    NewTutorial::Instance()->tapTimer = 0;
    NewTutorial::Instance()->CreateWaterTutorial(true);
}

void TutorialSteps::AfterWaterBought(Element& water) {
    const int owned = water.GetSavedElements();
    // The conditions are tried in order and one step at most is taken. A player who leaps from 0
    // to 120 units sees the first step now, turning after the next purchase, and the mission after
    // the one that follows.
    if (owned >= 1 && TutorialProgress::kFirstPurchase.AllAre(StepState::NotShown)) {
        FinishFirstPurchase();
    } else if (owned >= 50 && TutorialProgress::Get().PinchNZoom == 0) {
        TeachTurning();
    } else if (owned >= 100 && !TutorialProgress::kMission.IsReached()) {
        TeachClaiming(water);
    }
}

void TutorialSteps::IntroduceWorldsIfDue() {
    const auto earth = GameManager::Instance();
    const auto owned = [&](int position) { return earth->Elements[position]->GetSavedElements(); };
    // Both counts must be reached: 250 water with 99 land is not enough.
    if (owned(GameManager::kWater) < 200 || owned(GameManager::kLand) < 100) return;
    if (TutorialProgress::kWorldArrows.IsReached()) return;

    // Marked before the delay, since another call within those 1.5 seconds would otherwise start
    // the step a second time.
    TutorialProgress::kWorldArrows.Set(StepState::Showing);
    NewTutorial::Instance()->Earth1BGButtonObj->SetActive(true);
    NewTutorial::Instance()->Earth2BGButtonObj->SetActive(true);
    Tween::DelayedCall(earth, 1.5f, &PointAtWorldArrows);
}

}  // namespace game
