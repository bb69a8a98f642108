#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/live/analytics/AnalyticsManager.h"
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

void PlayButtonSound() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
}

}  // namespace

void UIManager::OpenPanel(const NodeRef& panel, std::optional<LastEvent> event) {
    TutorialManager::Instance()->DisableHand();
    panel->SetActive(true);
    CurrentScreen = Screens::Others;
    if (event) GameManager::Instance()->lastEvent = *event;
}

void UIManager::ClosePanel(const NodeRef& panel) {
    CurrentScreen = Screens::Game;
    if (panel) panel->SetActive(false);
    TutorialManager::Instance()->DisableHand();
}

void UIManager::ReportFirstOpening(Saved<bool>& opened, std::string_view screen) {
    if (opened) return;
    opened = true;
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->LogBasicGAEvent(fmt::format("TimeBeforeOpenFirstTime:{}", screen), analytics->TimeSinceStart);
}

void UIManager::OpenElementsScreen() {
    Tween::MoveLocalX(ElementsScreen, 0, 0.3f);
    CurrentScreen = Screens::Elements;
}

void UIManager::CloseElementsScreen() {
    Tween::MoveLocalX(ElementsScreen, 1000, 0.3f);
    CurrentScreen = Screens::Game;
}

void UIManager::OpenStoreScreen(bool) {
    CloseSpinWheelScreen();
    Close2XScreen();
    CloseSettingsScreen();
    OfflineManagerLogic::Instance()->RefreshBanner();
    TimeTravelManager::Instance()->Init();
    OpenPanel(StoreScreen, LastEvent::InStore);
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
    OpenPanel(g_2XScreen, LastEvent::In2XEnergy);

    const Ref<GameManager> earth = GameManager::Instance();
    const bool isFree = !earth->IsFree2XConsumed;
    TutorialManager::Instance()->Is2XTaken = true;
    if (isFree) TutorialManager::Instance()->AnimateHand(earth->tr_Free2XButton);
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
    TimeTravelManager::Instance()->Init();
    OpenPanel(TimeTravelScreen, std::nullopt);

    const Ref<TutorialManager> hints = TutorialManager::Instance();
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
