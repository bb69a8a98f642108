#pragma once

#include "game/minigames/common/panels/MiniGamePanel.h"

namespace Pendrel {

class LiveLeaderBoard;
class RewardClaimSubPanel;
class RewardWidgets;

// What surrounds a running game: score, stars, jokers, the chests and the live board. Play is paused while it is
// closed.
class GamePanelBase : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<GamePanelBase>& type);

    void Open() override;
    void Close() override;
    void OnBackClick();
    virtual void OnClaimClosed() = 0;

protected:
    virtual void OnStarChange(int stars);
    // A moment later, so that the tap which led here is over. It stays paused under a chest.
    void ResumeSoon();

    engine::Ref<engine::Label> starTxt;

private:
    void ShowScores();

    engine::Ref<engine::Label> _score_Lable, _bestScore_Label;
    engine::Ref<RewardWidgets> _rewardWidgets;
    engine::Ref<RewardClaimSubPanel> _rewardClaimSubPanel;
    engine::Ref<LiveLeaderBoard> _liveLeaderBoard;
};

}  // namespace Pendrel
