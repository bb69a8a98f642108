/*
 * Shows the player's best score among rivals, once as a full panel and once as a small live item
 * that opens into a view. Both ask the list's ranking for the neighbours of the best score, build
 * the rows, and play the player's climb. What follows hangs on the callback at the climb's end:
 * the panel fills its podium and shows the close button, and the live board accepts a new build.
 * The live board listens for new best scores between Open and Close.
 */
#include "game/minigames/common/leaderboards/LeaderBoards.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/MiniGame.h"
#include "game/minigames/common/panels/LiveOpsPopup.h"

namespace Pendrel {

using namespace engine;

namespace {

int HighScore() {
    return MiniGame::Instance()->Scores().HighScore();
}

}  // namespace

void LeaderBoardV2Panel::Describe(TypeBuilder<LeaderBoardV2Panel>& type) {
    type.Base<MiniGamePanel>()
        .Field("list", &LeaderBoardV2Panel::list)
        .Field("playersAbovePlayer", &LeaderBoardV2Panel::playersAbovePlayer)
        .Field("_close_Btn", &LeaderBoardV2Panel::_close_Btn)
        .Field("_score_Label", &LeaderBoardV2Panel::_score_Label)
        .Field("_topThreePlayerList", &LeaderBoardV2Panel::_topThreePlayerList)
        .Method("OnCloseBtnClick", &LeaderBoardV2Panel::OnCloseBtnClick);
}

void LeaderBoardV2Panel::Open() {
    MiniGamePanel::Open();
    // The label shows this run's score, while the rows are ranked by the best one.
    _score_Label->SetText(ToText(MiniGame::Instance()->Scores().Score()));
    // Hidden until the climb is over; OnLeaderBoardAnimationComplate brings it back.
    _close_Btn->GetNode()->SetActive(false);
    ShowLeaderBoard(HighScore(), 0);
}

void LeaderBoardV2Panel::OnCloseBtnClick() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    MiniGame::Instance()->Panels().Open<LiveOpsPopup>();
}

void LeaderBoardV2Panel::ShowLeaderBoard(int highScore, int lastGameScore) {
    const auto around = list->ranking.CalculatePlayersAround(highScore, playersAbovePlayer);
    // The player starts lower by the rows to be overtaken, unless nobody is below.
    const int startIndex = around.above + (around.below > 0 ? Ranking::kOvertaken : 0);
    // The longer the list, the smaller the value: 5 above and 4 below give 2.25 / 15 = 0.15. The
    // added 6 also keeps the divisor above zero when there are no neighbours.
    const float startScroll = 2.25f / static_cast<float>(around.above + around.below + 6);
    list->Build(list->ranking.CloseRivals(highScore, around), around.below,
                {lastGameScore, highScore, startIndex, startScroll});
    list->PlayClimb(1, [this] { OnLeaderBoardAnimationComplate(); });
}

void LeaderBoardV2Panel::OnLeaderBoardAnimationComplate() {
    SetTopThreeRank();
    const Ref<Node> button = _close_Btn->GetNode();
    // No taps count while the button grows from nothing.
    _close_Btn->SetEnabled(false);
    button->SetLocalScale(Vec3(0));
    button->SetActive(true);
    Tween::Scale(button, 1, 0.15f).OnComplete([this] { _close_Btn->SetEnabled(true); });
}

// Fills the podium from the list's first rows, and makes up players for the places that lie above
// them.
void LeaderBoardV2Panel::SetTopThreeRank() {
    const auto rows = list->Rows();
    const int places = _topThreePlayerList.Count();
    // A first row of rank 3 leaves two places to invent, and that row takes the third. At rank 50
    // all places are invented and no row moves. At rank 1 none are.
    const int invented = std::clamp(rows[0]->Rank - 1, 0, places);

    const ScoreCategory& best = list->ranking._scoreCategoryList[0];
    List<int> scores(invented);
    // Never below the first real row, so that no invented leader scores less than a player ranked
    // under it.
    for (int& score : scores) score = std::max(rows[0]->Score, Random::Range(best.MinScore, best.MaxScore));
    std::ranges::sort(scores, std::greater());
    for (int i = 0; i < invented; ++i) _topThreePlayerList[i]->SetDummy(i + 1, scores[i]);

    // Stops early if the list has fewer rows than the podium has places. A row that moves up
    // leaves the list, so nobody is shown twice.
    for (int i = invented; i < places && rows.Has(i - invented); ++i) {
        const auto& row = rows[i - invented];
        _topThreePlayerList[i]->SetItem(row->Rank, row->Score, row->Name, row->Sprite);
        list->Remove(row);
    }
}

void LiveLeaderBoard::Describe(TypeBuilder<LiveLeaderBoard>& type) {
    type.Field("list", &LiveLeaderBoard::list)
        .Field("_visiblePlayerItem", &LiveLeaderBoard::_visiblePlayerItem)
        .Field("_close_Btn", &LiveLeaderBoard::_close_Btn)
        .Field("_arrow_Img", &LiveLeaderBoard::_arrow_Img)
        .Field("viewPanel", &LiveLeaderBoard::viewPanel)
        .Field("_activeDuration", &LiveLeaderBoard::_activeDuration)
        .Field("_startPos", &LiveLeaderBoard::_startPos)
        .Field("_endPos", &LiveLeaderBoard::_endPos)
        .Method("OnCloseBtnClick", &LiveLeaderBoard::OnCloseBtnClick);
}

void LiveLeaderBoard::Open() {
    // Builds only while the list has no player yet; later openings keep its rows.
    if (!list->Player()) ShowLeaderBoard(HighScore(), 0);
    SetVisiblePlayerItemData();
    ShowPlayerActiveItem();
    MiniGame::Instance()->Scores().OnHighScoreChange.Add(this, &LiveLeaderBoard::OnHighScoreChange);
}

void LiveLeaderBoard::Close() {
    MiniGame::Instance()->Scores().OnHighScoreChange.RemoveAll(this);
}

void LiveLeaderBoard::OnCloseBtnClick() {
    // This button only opens the view; a pointer press anywhere closes it, through OnUpdate.
    if (!_isViewPanelVisible) ShowViewPanel();
}

void LiveLeaderBoard::OnUpdate() {
    if (_isViewPanelVisible && Input::PointerDown()) HideViewPanel();
}

void LiveLeaderBoard::OnHighScoreChange(int highScore) {
    const auto rows = list->Rows();
    const int index = rows.IndexOf(list->Player());
    // The first row has nobody to pass, and there is no row before it to compare with below.
    if (index == 0) return;
    list->Player()->SetScroe(highScore);
    SetVisiblePlayerItemData();
    // The rival just above still leads or ties, so updating the small item is enough. Only a
    // strictly higher score opens the view and plays a climb.
    if (rows[index - 1]->Score >= highScore) return;

    HidePlayerActiveItem([this] {
        _close_Btn->SetActive(false);
        ShowViewPanel();
        ShowLeaderBoard(HighScore(), list->Player()->Score);
    });
}

void LiveLeaderBoard::ShowLeaderBoard(int highScore, int lastGameScore) {
    // One climb at a time: a request made during another is dropped, not queued.
    if (!isAnimationComplate) return;
    isAnimationComplate = false;
    const auto around = list->ranking.CalculatePlayersAround(highScore, 2);
    list->Build(list->ranking.GenerateScores(highScore, around), around.below, {lastGameScore, highScore, 3, 0.99f});
    list->PlayClimb(0, [this] {
        _close_Btn->SetActive(true);
        isAnimationComplate = _isViewPanelVisible = true;
    });
}

void LiveLeaderBoard::ShowViewPanel() {
    Tween::RotateLocalZ(_arrow_Img, 180, 0.25f);
    _isViewPanelVisible = true;
    // The small item slides away first and the view opens after it, so the two do not overlap.
    HidePlayerActiveItem([this] {
        Tween::Scale(viewPanel, 1, 0.3f);
        list->Player()->SetScroe(HighScore());
    });
    // Drops the earlier deadline, so each showing gets the full duration, counted from this call.
    CancelInvoke(&LiveLeaderBoard::HideViewPanel);
    Invoke(_activeDuration, &LiveLeaderBoard::HideViewPanel);
}

void LiveLeaderBoard::HideViewPanel() {
    Tween::RotateLocalZ(_arrow_Img, 0, 0.25f);
    // Folds the height alone. The flag stays set until the fold ends, so the button cannot reopen
    // a view that is still closing.
    Tween::Scale(viewPanel, Vec3(1, 0, 1), 0.3f).OnComplete([this] {
        _isViewPanelVisible = false;
        ShowPlayerActiveItem();
    });
}

void LiveLeaderBoard::ShowPlayerActiveItem() {
    _visiblePlayerItem->GetNode()->SetActive(true);
    Tween::MoveLocalY(_visiblePlayerItem->GetNode(), _endPos, 0.5f);
}

void LiveLeaderBoard::HidePlayerActiveItem(std::function<void()> onComplate) {
    Tween::MoveLocalY(_visiblePlayerItem->GetNode(), _startPos, 0.25f).OnComplete([this, onComplate] {
        // The item is switched off before the callback, which may start the next animation.
        _visiblePlayerItem->GetNode()->SetActive(false);
        onComplate();
    });
}

void LiveLeaderBoard::SetVisiblePlayerItemData() {
    // Rank and score both come from the best score, not from the current run.
    _visiblePlayerItem->SetPlayer(list->ranking.GetRankFormRange(HighScore()), HighScore());
}

}  // namespace Pendrel
