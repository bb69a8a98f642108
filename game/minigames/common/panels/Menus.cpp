/*
 * Moves the player through the screens before, during and after a game. The menu leads to the rank
 * panel, which starts a new game; the warning either leaves or returns to the game panel, and the
 * unlock popup returns there by itself. When space runs out, a short notice is followed by the
 * rank board or the payout, depending on the score.
 */
#include "game/minigames/common/panels/Menus.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/MiniGame.h"
#include "game/minigames/common/leaderboards/LeaderBoards.h"
#include "game/minigames/common/panels/LiveOpsPopup.h"
#include "game/presentation/text/LocalizationManager.h"

namespace Pendrel {

using namespace engine;

namespace {

// Returning the game lets a handler log, click and act in one chain.
MiniGame& Clicked(const std::string& event) {
    MiniGame& game = *MiniGame::Instance();
    game.LogEvent(event);
    OpsSoundManager::Instance()->PlayBtnClickSound();
    return game;
}

}  // namespace

void MenuPanel::Describe(TypeBuilder<MenuPanel>& type) {
    type.Base<MiniGamePanel>()
        .Method("OnStartClick", &MenuPanel::OnStartClick)
        .Method("OnBackClick", &MenuPanel::OnBackClick);
}

void MenuPanel::OnStartClick() {
    Clicked("start_clicked").Panels().Open<MenuRankPanel>();
}

// Leaving from the menu is not logged, so this doesn't go through Clicked.
void MenuPanel::OnBackClick() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    MiniGame::Instance()->Leave();
}

void MenuRankPanel::Describe(TypeBuilder<MenuRankPanel>& type) {
    type.Base<MiniGamePanel>()
        .Field("_bestScore_Label", &MenuRankPanel::_bestScore_Label)
        .Method("OnStartClick", &MenuRankPanel::OnStartClick);
}

void MenuRankPanel::Open() {
    MiniGamePanel::Open();
    _bestScore_Label->SetText(ToText(MiniGame::Instance()->Scores().HighScore()));
}

void MenuRankPanel::OnStartClick() {
    MiniGame& game = Clicked("tap_to_continue");
    // The rank panel is closed first, so it is gone before the new game begins.
    game.Panels().Close();
    game.NewGame();
}

void Warning::Describe(TypeBuilder<Warning>& type) {
    type.Base<MiniGamePanel>().Method("OnYesClick", &Warning::OnYesClick).Method("OnNoClick", &Warning::OnNoClick);
}

void Warning::OnYesClick() {
    Clicked("back_yes_clicked").Leave();
}

void Warning::OnNoClick() {
    Clicked("back_no_clicked").OpenGamePanel();
}

void NewItemUnlockPopup::Describe(TypeBuilder<NewItemUnlockPopup>& type) {
    type.Base<MiniGamePanel>()
        .Field("_image", &NewItemUnlockPopup::_image)
        .Field("TitleTxt", &NewItemUnlockPopup::TitleTxt)
        .Field("nameKeys", &NewItemUnlockPopup::nameKeys)
        .Field("sprites", &NewItemUnlockPopup::sprites);
}

void NewItemUnlockPopup::Open() {
    const auto miniGame = MiniGame::Instance();
    miniGame->LogEvent("newitem_unlock");
    MiniGamePanel::Open();
    // Level numbers start at 1 and the lists at 0, so level 3 reads entry 2. nameKeys and sprites
    // must share this order and cover each level that can be unlocked.
    const int index = NumberOf(miniGame->Scores().UnlockedItemLevel()) - 1;
    TitleTxt->SetText(game::GetText(nameKeys[index]) + " " + game::GetText("new_text_226"));
    _image->sprite = sprites[index];
    // The popup has no button of its own here: the game panel comes back after 3 seconds. The
    // callback holds the game rather than the popup.
    Invoke(3, [miniGame] { miniGame->OpenGamePanel(); });
}

void NoSpaceLeft::Open() {
    MiniGamePanel::Open();
    // The notice stays for 2 seconds before the result replaces it.
    Invoke(2, &NoSpaceLeft::ShowResult);
}

void NoSpaceLeft::ShowResult() {
    MiniGame& game = *MiniGame::Instance();
    game.LogEvent("leaderboard_display");
    game.Timing().LogLevelEndEventWithTime();
    // A score equal to the best counts as reaching it. With a best of 300, a game of 299 goes
    // straight to the payout and one of 300 gets the rank board first.
    if (game.Scores().Score() < game.Scores().HighScore()) {
        OpsSoundManager::Instance()->PlayGameover();
        game.Panels().Open<LiveOpsPopup>();
    } else {
        OpsSoundManager::Instance()->PlayAchievementSfx();
        game.Panels().Open<LeaderBoardV2Panel>();
    }
}

}  // namespace Pendrel
