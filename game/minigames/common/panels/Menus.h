#pragma once

#include "engine/draw/Sprite.h"
#include "game/minigames/common/panels/MiniGamePanel.h"

namespace Pendrel {

// The small panels around a game. Each game's scene gives them their pictures and texts.

// The title screen.
class MenuPanel : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<MenuPanel>& type);

    void OnStartClick();
    void OnBackClick();
};

// The last screen before a new game.
class MenuRankPanel : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<MenuRankPanel>& type);

    void Open() override;
    void OnStartClick();

private:
    engine::Ref<engine::Label> _bestScore_Label;
};

// Asks before the player leaves a running game.
class Warning : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<Warning>& type);

    void OnYesClick();
    void OnNoClick();
};

// Shows a newly reached level for three seconds.
class NewItemUnlockPopup final : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<NewItemUnlockPopup>& type);

    void Open() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Label> TitleTxt;
    engine::List<std::string> nameKeys;    // from Level1 on
    engine::List<engine::Sprite> sprites;  // likewise
};

// The notice at a game's end, which leads to the payout: after a best score, by way of the rank board.
class NoSpaceLeft final : public MiniGamePanel {
public:
    void Open() override;

private:
    void ShowResult();
};

}  // namespace Pendrel
