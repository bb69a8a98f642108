#pragma once

#include "engine/tween/Tween.h"
#include "game/minigames/common/panels/GamePanelBase.h"
#include "game/minigames/common/panels/Menus.h"

namespace Pendrel::GridMerge {

class MergeGrid;

// Continues the saved game. Its node's button is greyed out while there is none.
class LoadGameButton final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
};

// The title screen, which also says how long the event lasts.
class GridMenuPanel final : public MenuPanel {
public:
    static void Describe(engine::TypeBuilder<GridMenuPanel>& type);

    void Open() override;

private:
    engine::Ref<engine::Label> _DaysTxt;
};

// Also offers, for a video, to end the game at once with the energy of a video payout. The game is then over: the
// saved board goes, so that no score pays twice.
class GridWarning final : public Warning {
public:
    static void Describe(engine::TypeBuilder<GridWarning>& type);

    void Open() override;
    void OnRVClick();

private:
    void CallOnRVClick();

    engine::Ref<engine::Node> RVBtn;
    engine::Ref<engine::Label> RVText;
    engine::Ref<engine::Image> EnergyImg;
    float multiplier = 5;
    float currEnergy = 0;
};

// Adds the way back to the menu, and a hand for a player who hesitates.
class GamePanel final : public GamePanelBase {
public:
    static void Describe(engine::TypeBuilder<GamePanel>& type);

    void OnReStartClick();
    void OnClaimClosed() override;

private:
    void OnCreate() override;
    // Hides the hand and starts the wait for it anew.
    void RestartHint();
    void CheckEmptySpace();

    engine::Ref<MergeGrid> _mergeGrid;
    engine::Ref<engine::Node> _ui_hand;
    float tutorialTime = 10;
    int HintTutorialCount = 0;
    engine::Tween hint_;
};

}  // namespace Pendrel::GridMerge
