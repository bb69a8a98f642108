/*
 * Holds the grid game's own screens, which read their state from the game manager and act through
 * it. The menu shows the days left and can continue a saved game, the warning offers a payout for
 * a video, and the game panel leads back to the menu. In the game panel each placed item restarts
 * a countdown, at whose end a hand points to an empty cell. The open panel is closed before a game
 * is loaded or unloaded.
 */
#include "game/minigames/gridmerge/GridPanels.h"
#include "game/presentation/text/LocalizationManager.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/EntryTimer.h"
#include "game/minigames/common/panels/LiveOpsPopup.h"
#include "game/minigames/gridmerge/OpsGameManager.h"
#include "game/minigames/gridmerge/Tutorial.h"
#include "game/state/DataManager.h"

namespace Pendrel::GridMerge {

using namespace engine;

void LoadGameButton::OnCreate() {
    GetNode()->Get<Button>()->onClick.Add([] {
        OpsSoundManager::Instance()->PlayBtnClickSound();
        OpsGameManager::Instance()->Panels().Close();
        OpsGameManager::Instance()->LoadGame();
    });
}

void LoadGameButton::OnEnable() {
    // Asked again at each enabling, so that the button follows a save that has come or gone since.
    GetNode()->Get<Button>()->interactable = OpsGameManager::Instance()->CanContinueGame();
}

void GridMenuPanel::Describe(TypeBuilder<GridMenuPanel>& type) {
    type.Base<MenuPanel>().Field("_DaysTxt", &GridMenuPanel::_DaysTxt);
}

void GridMenuPanel::Open() {
    MenuPanel::Open();
    const double days = OpsTimeManager::Instance()->NoOfDays;
    // With 2.4 days left ToInt gives 2 and the text says 3. One day or less gets the singular
    // text.
    _DaysTxt->SetText(days <= 1 ? game::GetText("days_left_one")
                                : game::GetText("days_left", {ToText(ToInt(days) + 1)}));
}

void GridWarning::Describe(TypeBuilder<GridWarning>& type) {
    type.Base<Warning>()
        .Field("RVBtn", &GridWarning::RVBtn)
        .Field("RVText", &GridWarning::RVText)
        .Field("EnergyImg", &GridWarning::EnergyImg)
        .Field("multiplier", &GridWarning::multiplier)
        .Method("OnRVClick", &GridWarning::OnRVClick);
}

void GridWarning::Open() {
    Warning::Open();
    // Worked out once on opening, so that the video pays just what the button showed. At the
    // default multiplier a payout of 20 becomes 100.
    currEnergy = ScorePayout() * multiplier;
    // Not a video for nothing.
    RVBtn->SetActive(OpsGameManager::Instance()->Scores().Score() > 0);
    RVText->SetText(game::DataManager::GetString(currEnergy, true));
    EnergyImg->sprite = ActiveEnergySprite();
}

void GridWarning::OnRVClick() {
    OpsAdManager::Instance()->ShowRewardedAd([this] { CallOnRVClick(); }, {}, "liveops:back_rv_clicked");
    OpsSoundManager::Instance()->PlayBtnClickSound();
}

void GridWarning::CallOnRVClick() {
    // Clearing the game first does not touch the payout, which currEnergy has held since Open.
    OpsGameManager::Instance()->Scores().ClearGame();
    CollectAndLeave(currEnergy, RVBtn);
    Close();
}

void GamePanel::Describe(TypeBuilder<GamePanel>& type) {
    type.Base<GamePanelBase>()
        .Field("_mergeGrid", &GamePanel::_mergeGrid)
        .Field("_ui_hand", &GamePanel::_ui_hand)
        .Field("tutorialTime", &GamePanel::tutorialTime)
        .Method("OnReStartClick", &GamePanel::OnReStartClick);
}

void GamePanel::OnCreate() {
    _mergeGrid->OnItemPlaced.Add(this, &GamePanel::RestartHint);
    // Starts the first wait, which would otherwise begin only with the first placed item.
    RestartHint();
}

void GamePanel::OnReStartClick() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    _ui_hand->SetActive(false);
    OpsGameManager::Instance()->Panels().Close();
    OpsGameManager::Instance()->UnLoadGame();
}

void GamePanel::OnClaimClosed() {
    // Ends the pause that the claim overlay set when it opened.
    MiniGame::Instance()->ChangeStateTo(GameState::Resume);
}

void GamePanel::RestartHint() {
    // During the tutorial neither the hand nor the countdown is touched from here.
    if (!OpsGameManager::Instance()->Scores().IsOpsTutorialFinished) return;
    _ui_hand->SetActive(false);
    // Without this each placed item would leave one more countdown running, and the hand could
    // appear in the middle of active play.
    hint_.Cancel();
    hint_ = Tween::DelayedCall(this, tutorialTime, [this] { CheckEmptySpace(); });
}

void GamePanel::CheckEmptySpace() {
    constexpr int kMostHints = 2;
    // The count is not reset, so one panel gives two hints at most. A check that ends here starts
    // no new countdown; the next placed item does.
    if (HintTutorialCount >= kMostHints || !_mergeGrid->IsFilled()) return;
    for (const auto& cell : _mergeGrid->Nodes()) {
        // A tile that still waits for its video is passed over even when it is empty, since no
        // item can go there yet.
        if (!cell->IsEmpty() || cell->State() != NodeState::Available) continue;
        ++HintTutorialCount;
        return PointAt(_ui_hand, *cell);
    }
}

}  // namespace Pendrel::GridMerge
