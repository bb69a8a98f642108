/*
 * Opens and closes the full-screen panels. Most go through OpenPanel and ClosePanel, which keep
 * the node's visibility, CurrentScreen and the tutorial hand in step; the elements screen slides
 * instead. Methods that replace other panels close those first and open their own last, because
 * closing sets CurrentScreen back to Game. Hints that point at a button come after OpenPanel,
 * which hides the hand.
 */
#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/offers/StarterPackManager.h"
#include "game/live/store/StoreManager.h"
#include "game/live/wheel/SpinWheelManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/offline/OfflineManagerLogic.h"
#include "game/state/timetravel/TimeTravelManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNoAdsPosition = 0.525f;  // in the store

void PlayButtonSound() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
}

}  // namespace

// Without an event, lastEvent keeps its earlier value; the time travel panel is opened that way.
void UIManager::OpenPanel(const NodeRef& panel, std::optional<LastEvent> event) {
    TutorialManager::Instance()->DisableHand();
    panel->SetActive(true);
    CurrentScreen = Screens::Others;
    if (event) GameManager::Instance()->lastEvent = *event;
}

// Does not check whether the panel was open, so closing a hidden one still sets CurrentScreen to
// Game and hides the hand. Call it before OpenPanel, not after.
void UIManager::ClosePanel(const NodeRef& panel) {
    CurrentScreen = Screens::Game;
    panel->SetActive(false);
    TutorialManager::Instance()->DisableHand();
}

// The flag is passed by reference and set before logging, so later openings return at once and the
// time is reported once per flag.
void UIManager::ReportFirstOpening(Saved<bool>& opened, std::string_view screen) {
    if (opened) return;
    opened = true;
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->LogBasicGAEvent(fmt::format("TimeBeforeOpenFirstTime:{}", screen), analytics->TimeSinceStart);
}

// The node stays active and only moves: x 0 is on screen, and CloseElementsScreen sends it to x
// 1000. CurrentScreen changes at once, before the 0.3 second slide ends.
void UIManager::OpenElementsScreen() {
    Tween::MoveLocalX(ElementsScreen, 0, 0.3f);
    CurrentScreen = Screens::Elements;
}

void UIManager::CloseElementsScreen() {
    Tween::MoveLocalX(ElementsScreen, 1000, 0.3f);
    CurrentScreen = Screens::Game;
}

void UIManager::OpenStoreScreen(bool isButton) {
    const Ref<StoreManager> store = StoreManager::Instance();
    if (!RealAdsManager::Instance()->IsAdsRemoved()) store->RemoveAdsParentObj->SetActive(false);
    CloseSpinWheelScreen();
    Close2XScreen();
    CloseSettingsScreen();
    StarterPackManager::Instance()->CheckAvailableStarterPacks();
    OfflineManagerLogic::Instance()->RefreshBanner();
    store->Init();
    TimeTravelManager::Instance()->Init();
    OpenPanel(StoreScreen, LastEvent::InStore);
    // Starts at the no-ads section only if the caller asked for it and that section is active;
    // otherwise the list starts at the top, position 1.
    store->storeScrollRect->SetVerticalPosition(isButton && store->RemoveAdsParentObj->Active() ? kNoAdsPosition : 1);
    ReportFirstOpening(IsStoreOpenedOnce, "Shop");
    AnalyticsManager::Instance()->LogBasicGAEvent("OpenShop");
}

void UIManager::CloseStoreScreen() {
    ClosePanel(StoreScreen);
}

void UIManager::OpenSpinWheelScreen() {
    CloseStoreScreen();
    CloseSettingsScreen();
    Close2XScreen();
    OpenPanel(SpinWheelScreen, LastEvent::InSpinWheel);
    PlayButtonSound();
    SpinWheelManager::Instance()->Init();
}

void UIManager::CloseSpinWheelScreen() {
    PlayButtonSound();
    ClosePanel(SpinWheelScreen);
}

void UIManager::Open2XScreen() {
    MoveLeft2x();
    CloseStoreScreen();
    CloseSettingsScreen();
    CloseSpinWheelScreen();
    PlayButtonSound();
    StoreManager::Instance()->t_2XScreenTimeText->SetText(
        Concat(GetText("add"), " ", RemoteParameters::Reward_2X_Duration, " ", GetText("seconds")));
    OpenPanel(g_2XScreen, LastEvent::In2XEnergy);

    const Ref<GameManager> earth = GameManager::Instance();
    TutorialManager::Instance()->Is2XTaken = true;
    // Has to follow OpenPanel, whose DisableHand would remove the hand again. The hint returns on
    // each opening until the free 2X is consumed.
    if (!earth->IsFree2XConsumed) TutorialManager::Instance()->AnimateHand(earth->tr_Free2XButton);
    Show2XButtons();
}

// The free button and the two paid ones exclude each other: while the free 2X is unused, neither
// the gem nor the video button shows.
void UIManager::Show2XButtons() const {
    const bool isFree = !GameManager::Instance()->IsFree2XConsumed;
    g_2XFreeBtn->SetActive(isFree);
    g_2XPremiumCurrencyBtn->SetActive(!isFree);
    g_2XVideoBtn->SetActive(!isFree);
}

void UIManager::Close2XScreen() {
    PlayButtonSound();
    ClosePanel(g_2XScreen);
}

void UIManager::OpenTimeTravel() {
    MoveRight2x();
    StoreManager::Instance()->Init();
    TimeTravelManager::Instance()->Init();
    OpenPanel(TimeTravelScreen, std::nullopt);

    const Ref<TutorialManager> hints = TutorialManager::Instance();
    // Unlike the 2X hint, this one is tied to a flag set right below, so it appears on the first
    // opening even if the free time warp is not taken.
    if (!hints->IsFreeTimeWarpTutorialShown) hints->AnimateHand(GameManager::Instance()->tr_FreeTimeWarpButton);
    hints->IsFreeTimeWarpTutorialShown = true;
}

void UIManager::CloseTimeTravel() {
    ClosePanel(TimeTravelScreen);
}

void UIManager::OpenSettingsScreen() {
    CloseSpinWheelScreen();
    Close2XScreen();
    CloseStoreScreen();
    OpenPanel(SettingsScreen, LastEvent::InSettings);
    // The flag of the language in use, which a reload would otherwise lose.
    const int language = LocalizationManager::currentLanguageID();
    // The check leaves the current sprite in place for a language that has no entry.
    if (s_Languages.Has(language)) i_SelectedLanguage->sprite = s_Languages[language];
}

void UIManager::CloseSettingsScreen() {
    ClosePanel(SettingsScreen);
}

void UIManager::OpenLanguageScreen() {
    OpenPanel(LanguageScreen, LastEvent::InLanguage);
    DataManager::Instance()->UpdateLanguage(IsLanguage);
}

void UIManager::CloseLanguageScreen() {
    ClosePanel(LanguageScreen);
}

}  // namespace game
