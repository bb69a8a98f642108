/*
 * Shows the current and next items and the star's flight, and leads the player through the first
 * drops. Both classes listen to the drop controller's OnItemChange: the panel copies the two
 * sprites, the tutorial counts its steps. Until the last step the panel is not interactive; then
 * the tutorial frees the claw and the panel and saves that it is done.
 */
#include "game/minigames/planetmerge/PlanetPanels.h"

#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/MiniGame.h"

namespace Pendrel::PlanetMerge {

using namespace engine;

void GamePanel_PM::Describe(TypeBuilder<GamePanel_PM>& type) {
    type.Base<GamePanelBase>()
        .Field("_itemDropController", &GamePanel_PM::_itemDropController)
        .Field("_nowSprite", &GamePanel_PM::_nowSprite)
        .Field("_nextSprite", &GamePanel_PM::_nextSprite)
        .Field("_startObj", &GamePanel_PM::_startObj)
        .Field("_startFinalPoint", &GamePanel_PM::_startFinalPoint);
}

void GamePanel_PM::OnCreate() {
    _itemDropController->OnItemChange.Add(this, &GamePanel_PM::OnItemChange);
    // Fills the previews at once, since the first item may have entered the claw before this panel
    // was listening.
    OnItemChange();
}

void GamePanel_PM::Open() {
    GamePanelBase::Open();
    if (MiniGame::Instance()->Scores().CanPlayTutorial()) SetInteractable(false);
}

void GamePanel_PM::OnItemChange() {
    _nowSprite->sprite = _itemDropController->NowFruit.itemSprite;
    _nextSprite->sprite = _itemDropController->QueuedFruit.itemSprite;
}

void GamePanel_PM::OnStarChange(int stars) {
    // The label is read before the base method runs, while it still holds the old count. A rise
    // from 3 to 4 starts the flight, a fall does not.
    if (ParseInt(starTxt->Text()) < stars) PlayStarAnimation();
    GamePanelBase::OnStarChange(stars);
}

void GamePanel_PM::PlayStarAnimation() {
    constexpr float kSwell = 0.15f, kDeparture = kSwell + 0.2f, kFlight = 0.2f;
    // Stops an earlier flight, whose end would otherwise hide the star in the middle of the new
    // one.
    Tween::CancelAll(_startObj);
    _startObj->SetLocalPosition(Vec3(0));
    _startObj->SetLocalScale(Vec3(10));
    _startObj->SetActive(true);
    Tween::Scale(_startObj, 5, kSwell);
    // The star changes size for 0.15 seconds, rests for 0.2, leaves at 0.35 and is hidden on
    // arrival at 0.55.
    Tween::Move(_startObj, _startFinalPoint->Position(), kFlight).Delay(kDeparture);
    Tween::Scale(_startObj, 1, kFlight).Delay(kDeparture).OnComplete([star = _startObj] { star->SetActive(false); });
}

void Tutorial_PM::Describe(TypeBuilder<Tutorial_PM>& type) {
    type.Field("_itemDropController", &Tutorial_PM::_itemDropController)
        .Field("_spawnItemList", &Tutorial_PM::_spawnItemList)
        .Field("_tutorialPanel", &Tutorial_PM::_tutorialPanel)
        .Field("_gamePanel", &Tutorial_PM::_gamePanel);
}

void Tutorial_PM::Init() {
    _tutorialPanel->ShowStep(0);
    _itemDropController->SetTutorialItems(_spawnItemList);
    // Added after SetTutorialItems, which raises the event itself; otherwise the first item would
    // count as a finished step.
    _itemDropController->OnItemChange.Add(this, &Tutorial_PM::ChangeTutorialStep);
}

void Tutorial_PM::ChangeTutorialStep() {
    constexpr int kSteps = 2;
    // The item after the first drop makes the count 1 and shows step 1. The one after the second
    // makes it 2 and ends the tutorial.
    if (++_currentStep < kSteps) return _tutorialPanel->ShowStep(_currentStep);
    _tutorialPanel->Hide();
    // The spawn that raised this event has just set the limit to 0, as the tutorial was still
    // pending.
    _itemDropController->EndTutorial();
    _itemDropController->OnItemChange.RemoveAll(this);
    _gamePanel->EndTutorial();
    MiniGame::Instance()->Scores().SaveTutotrial();
}

}  // namespace Pendrel::PlanetMerge
