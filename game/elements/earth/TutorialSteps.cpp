#include "game/elements/earth/TutorialSteps.h"

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "game/elements/earth/Element.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

void Report(const std::string& event) {
    AnalyticsManager::Instance()->LogBasicGAEvent(event);
}

void FinishFirstPurchase() {
    TutorialProgress::kFirstPurchase.Set(StepState::Showing);
    const World world = ActiveWorld();
    Report(Concat("world_", world == World::Earth ? 1 : world == World::Earth2 ? 2 : 3, ":tutorial:step_2"));
}

void TeachTurning() {
    const auto ui = UIManager::Instance();
    TutorialProgress::Get().PinchNZoom = 1;
    ui->ResetTapAndHold2();
    ui->infinityObj->SetActive(true);
}

void TeachClaiming(Element& water) {
    UIManager::Instance()->ResetTapAndHold2(water);
    TutorialProgress::kMission.Set(StepState::Showing);
    Report("world_1:tutorial:step_4");
}

void PointAtWorldArrows() {
    Report("world_1:tutorial:step_6");
    UIManager::Instance()->ResetTapAndHold2();
}

}  // namespace

void TutorialSteps::AfterWaterBought(Element& water) {
    const int owned = water.GetSavedElements();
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
    if (owned(GameManager::kWater) < 200 || owned(GameManager::kLand) < 100) return;
    if (TutorialProgress::kWorldArrows.IsReached()) return;

    TutorialProgress::kWorldArrows.Set(StepState::Showing);
    Tween::DelayedCall(earth, 1.5f, &PointAtWorldArrows);
}

}  // namespace game
