// The message popup, the Mars prompt and the way into the mini-games.

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/store/NotEnoughGemsScreen.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPopupGemPrice = 5;

// Cleared first, since an action may open the next popup.
void RunOnce(GameManager::Action& action) {
    // An empty action is allowed and does nothing. Since the exchange leaves the stored action
    // empty, a second press cannot run it again.
    if (const auto run = std::exchange(action, nullptr)) run();
}

// A start that is missing or unreadable is now.
DateTime EndOfWait(std::string_view startKey, float hours) {
    // The first request starts the wait by storing the current time; later requests read that same
    // start. With 24 hours and a first request at 10:00, every later call gives 10:00 the next
    // day, also after a restart.
    if (!DateTime::TryParse(Prefs::GetString(startKey))) Prefs::SetString(startKey, Clock::Now().ToString());
    return DateTime::Parse(Prefs::GetString(startKey)).AddHours(hours);
}

}  // namespace

void GameManager::OpenPopup(const std::string& Title, const std::string& Message, Action action, bool isClose) {
    // This must come first, because OpenRVPopup turns the close button on and the lines below then
    // set it as asked and hide the optional buttons.
    OpenRVPopup(Title, Message, std::move(action));
    g_closeBtn->SetActive(isClose);
    for (const Ref<Node>& button : {g_RVBtn, g_GemsBtn, g_NoThanks}) {
        if (button) button->SetActive(false);
    }
}

// The action is stored for OkayPopup, replacing one still waiting from an earlier popup.
// PopupRVAction is not touched.
void GameManager::OpenRVPopup(const std::string& Title, const std::string& Message, Action action) {
    PopupAction = std::move(action);
    t_PopupTitle->SetText(Title);
    t_PopupMessage->SetText(Message);
    g_closeBtn->SetActive(true);
    g_Popup->SetActive(true);
}

// Both stored actions are left in place, so each caller decides whether to run or drop them.
void GameManager::DismissPopup() {
    isWorldPopupActive = false;
    g_Popup->SetActive(false);
}

void GameManager::OkayPopup() {
    // The popup is hidden before the action runs. The other way round, a popup opened by the
    // action would be closed at once.
    DismissPopup();
    RunOnce(PopupAction);
    Active()->CheckAllMissions();
}

void GameManager::OkayRVPopup() {
    DismissPopup();
    // Missions are checked before the action here, whereas OkayPopup checks them after it.
    Active()->CheckAllMissions();
    RunOnce(PopupRVAction);
}

void GameManager::OkayGemsPopup() {
    // If the gems cannot be paid, the action is dropped, and the call below closes the popup with
    // nothing left to run.
    if (!Gems::TrySpend(kPopupGemPrice)) PopupRVAction = nullptr;
    OkayRVPopup();
}

// Declining still runs PopupAction, exactly as OkayPopup does.
void GameManager::NoThanksMissionPopup() {
    Console::Log("No Thanks Mission");
    OkayPopup();
}

void GameManager::ClosePopup() {
    DismissPopup();
    // Closing discards the action without running it.
    PopupAction = nullptr;
}

void GameManager::OpenMarsPopup() {
    t_MarsPopupFreeMessage->SetText(
        GetText("mars_popup_free", {GetText("activates_at"), GetText("AI"), GetText("free")}));
    g_MarsPopup->SetActive(true);
}

void GameManager::OkayMarsPopup() {
    CloseMarsPopup();
    DataManager::Instance()->UnlockMarsNow();
}

void GameManager::CloseMarsPopup() {
    g_MarsPopup->SetActive(false);
}

DateTime GameManager::TimeToUnlockMars() {
    return EndOfWait("TimeToUnlockMars", RemoteParameters::Mars_UnlockTime);
}

DateTime GameManager::TimeToUnlockWorld2() {
    return EndOfWait("StartTimeToUnlockWorld2", RemoteParameters::World2_UnlockTime);
}

// The cost is checked before it is taken, so this purchase cannot push energy below zero. When it
// falls short, the screen is shown and nothing else changes. Success only sets IsMarsUnlocking;
// the economy is not unlocked here.
void GameManager::UnlockMars() {
    if (!GetEconomy().CanAfford(MarsUnlockEnergyCost)) {
        NotEnoughGemsScreen::Instance()->OnScreen();
        return;
    }
    GetEconomy().Energy -= MarsUnlockEnergyCost;
    IsMarsUnlocking = true;
}

void GameManager::ForceUnlockMars() {
    // The price comes from the time still left, so it is worked out at the moment of the press.
    // Asking for that time also starts the wait if it has not begun. If the payment fails, nothing
    // below runs.
    if (!Gems::TrySpend(UnlockCountdown(TimeToUnlockMars() - Clock::Now()).gems)) return;
    const auto data = DataManager::Instance();
    Economy(World::Mars).Unlock();
    data->MarsButton->GetImage()->color = Color::White();
    data->ActivateUIs(World::Mars);
}

void GameManager::CallLiveOps() {
    EnterLiveOps(1);
}

void GameManager::CallLiveOps2() {
    EnterLiveOps(2);
}

void GameManager::DestoryLiveOpsObj() {
    LeaveLiveOps(1);
}

void GameManager::DestoryLiveOpsObj2() {
    LeaveLiveOps(2);
}

// 1 stands for the first mini-game, and any other number is treated as the second.
void GameManager::EnterLiveOps(int number) {
    const bool isFirst = number == 1;
    AnalyticsManager::Instance()->LogBasicGAEvent(isFirst ? "liveops:button_clicked" : "liveops_w2:button_clicked");
    TutorialProgress& tutorial = TutorialProgress::Get();
    // The saved level moves from 1 to 2 the first time the hinted button is followed, so the hand
    // is removed once and this branch is not taken again. The reference makes the change land in
    // the level of the right mini-game.
    if (Saved<int>& hint = isFirst ? tutorial.LiveOpsTutorialLevel : tutorial.LiveOpsTutorialLevel2; hint == 1) {
        hint = 2;
        LiveOpsHintFollowed();
        TutorialManager::Instance()->DisableHand();
    }
    ShowMainGame(false);
    GeneratedLiveOpsMainObj = Instantiate(isFirst ? LiveOpsMainObj : LiveOpsMainObj2);
    LiveOpsEntered(number);
    SoundManager::Instance()->MusicSource->Stop();
}

void GameManager::LeaveLiveOps(int number) {
    // Entering stopped the music, so it is started again here, but only if the player has it
    // switched on.
    if (UIManager::Instance()->IsMusicOn) SoundManager::Instance()->MusicSource->Play();
    // The mini-game's object may already be gone, so it is tested before it is destroyed.
    if (*GeneratedLiveOpsMainObj) (*GeneratedLiveOpsMainObj)->Destroy();
    ShowMainGame(true);
    LiveOpsLeft(number);
}

// Keeps isLiveOps the exact opposite of the main game's visibility; entering and leaving both go
// through here so that the two cannot disagree.
void GameManager::ShowMainGame(bool shown) {
    isLiveOps = !shown;
    MainGameObj->SetActive(shown);
    RVBtnObj->SetActive(shown);
    // A coffee break may show it again during a mini-game; at this scale it stays unseen.
    RVBtnObj->SetLocalScale(Vec3(shown ? 1.f : 0.f));
    // The higher order draws this canvas over those at 0 while a mini-game is on.
    UIManager::Instance()->ZedodoD2eVazuvi->sortingOrder = shown ? 0 : 1;
}

}  // namespace game
