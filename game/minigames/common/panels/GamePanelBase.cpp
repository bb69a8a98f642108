/*
 * Connects the panel around a running game to the game's score, star, unlock and chest events.
 * Open subscribes, fills the labels, opens the chest widgets and the live board, and resumes play
 * after a short delay. Close undoes the subscriptions and pauses play, so the two must come in
 * pairs.
 */
#include "game/minigames/common/panels/GamePanelBase.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/MiniGame.h"
#include "game/minigames/common/leaderboards/LeaderBoards.h"
#include "game/minigames/common/panels/Menus.h"
#include "game/minigames/common/rewards/ChestViews.h"

namespace Pendrel {

using namespace engine;

void GamePanelBase::Describe(TypeBuilder<GamePanelBase>& type) {
    type.Base<MiniGamePanel>()
        .Field("starTxt", &GamePanelBase::starTxt)
        .Field("_score_Lable", &GamePanelBase::_score_Lable)
        .Field("_bestScore_Label", &GamePanelBase::_bestScore_Label)
        .Field("_rewardWidgets", &GamePanelBase::_rewardWidgets)
        .Field("_rewardClaimSubPanel", &GamePanelBase::_rewardClaimSubPanel)
        .Field("_liveLeaderBoard", &GamePanelBase::_liveLeaderBoard)
        .Method("OnBackClick", &GamePanelBase::OnBackClick);
}

void GamePanelBase::Open() {
    MiniGamePanel::Open();
    MiniGame& game = *MiniGame::Instance();
    ScoreKeeper& scores = game.Scores();
    scores.OnScoreChange.Add(this, [this](int) { ShowScores(); });
    // The call is virtual, so a derived panel's own OnStarChange runs here. The first value, set
    // further down in Open, goes straight to the label instead.
    scores.OnJokerChange.Add(this, &GamePanelBase::OnStarChange);
    scores.OnNewItemUnlock.Add(this, [&game](ItemLevel) { game.Panels().Open<NewItemUnlockPopup>(); });
    game.Chests().OnRewardGrant.Add(this, [this](const OpsRewardChest& chest) { _rewardClaimSubPanel->Open(chest); });

    // The events report later changes only, so the current values have to be written once by hand.
    ShowScores();
    starTxt->SetText(ToText(scores.Joker()));
    _rewardWidgets->Open();
    _liveLeaderBoard->Open();
    ResumeSoon();
}

void GamePanelBase::Close() {
    MiniGamePanel::Close();
    MiniGame& game = *MiniGame::Instance();
    // Handlers are removed by owner, which is why Open registers each of them under this.
    game.Scores().OnScoreChange.RemoveAll(this);
    game.Scores().OnJokerChange.RemoveAll(this);
    game.Scores().OnNewItemUnlock.RemoveAll(this);
    game.Chests().OnRewardGrant.RemoveAll(this);
    _liveLeaderBoard->Close();
    _rewardWidgets->Close();
    game.ChangeStateTo(GameState::Pause);
}

void GamePanelBase::OnBackClick() {
    MiniGame::Instance()->LogEvent("back_clicked");
    OpsSoundManager::Instance()->PlayBtnClickSound();
    MiniGame::Instance()->Panels().Open<Warning>();
}

void GamePanelBase::OnStarChange(int stars) {
    starTxt->SetText(ToText(stars));
}

void GamePanelBase::ResumeSoon() {
    Invoke(0.1f, [this] {
        // The chest panel is checked when the delay ends, not when it starts, so a chest that
        // opens in between still keeps the game paused.
        MiniGame::Instance()->ChangeStateTo(_rewardClaimSubPanel->IsLive() ? GameState::Pause : GameState::Resume);
    });
}

// Both labels are read afresh on a score change, because a new score can raise the best one too.
void GamePanelBase::ShowScores() {
    const ScoreKeeper& scores = MiniGame::Instance()->Scores();
    _score_Lable->SetText(ToText(scores.Score()));
    _bestScore_Label->SetText(ToText(scores.HighScore()));
}

}  // namespace Pendrel
