#pragma once

#include "game/minigames/common/leaderboards/RankList.h"
#include "game/minigames/common/panels/MiniGamePanel.h"

namespace Pendrel {

// The rank board after a game that reached the best score: the climb, then the podium, then on to the payout.
class LeaderBoardV2Panel final : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<LeaderBoardV2Panel>& type);

    void Open() override;
    void OnCloseBtnClick();

private:
    void ShowLeaderBoard(int highScore, int lastGameScore);
    void OnLeaderBoardAnimationComplate();
    void SetTopThreeRank();

    engine::Ref<RankList> list;
    int playersAbovePlayer = 2;  // unless the player is near an end of the ranking
    engine::Ref<engine::Button> _close_Btn;
    engine::Ref<engine::Label> _score_Label;
    engine::List<engine::Ref<LeaderBoardItem>> _topThreePlayerList;
};

// The player's row during a game. It unfolds into a list for a few seconds when tapped, or when a rival is overtaken.
class LiveLeaderBoard final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LiveLeaderBoard>& type);

    void Open();
    void Close();
    void OnCloseBtnClick();

private:
    void OnUpdate() override;
    void OnHighScoreChange(int highScore);
    // Ignored during a climb.
    void ShowLeaderBoard(int highScore, int lastGameScore);
    void ShowViewPanel();
    void HideViewPanel();
    void ShowPlayerActiveItem();
    void HidePlayerActiveItem(std::function<void()> onComplate);
    void SetVisiblePlayerItemData();

    engine::Ref<RankList> list;
    engine::Ref<LeaderBoardItem> _visiblePlayerItem;
    engine::Ref<engine::Node> _close_Btn, _arrow_Img, viewPanel;
    float _activeDuration = 5;
    float _startPos = 0, _endPos = 0;  // the height of the player's row when hidden and when shown
    bool isAnimationComplate = true;
    bool _isViewPanelVisible = false;
};

}  // namespace Pendrel
