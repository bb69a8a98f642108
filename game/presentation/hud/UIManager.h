#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/prefs/Saved.h"
#include "game/presentation/hud/FourTabHud.h"
#include "game/presentation/hud/TapAndHold.h"
#include "game/state/Singleton.h"

namespace engine {
class Canvas;
class PointerTrigger;
class Slider;
}  // namespace engine

namespace game {

class ReduceTimePopup;

// One of the player's switches. It starts on, and only a stored 1 reads as on.
class SavedSwitch {
public:
    explicit SavedSwitch(std::string key) : stored_(std::move(key), 1) {}

    operator bool() const { return stored_ == 1; }
    SavedSwitch& operator=(bool on) {
        stored_ = on ? 1 : 0;
        return *this;
    }
    const std::string& Key() const { return stored_.Key(); }

private:
    engine::Saved<int> stored_;
};

// Earth's screens, and the parts of the HUD that all worlds share: the panels over the planet, the banners, the world
// arrows, the buy multiplier, held buttons and the settings. Each group of members has a source file of its own.
class UIManager : public Singleton<UIManager, FourTabHud> {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using LabelRef = engine::Ref<engine::Label>;
    using ImageRef = engine::Ref<engine::Image>;
    using ButtonRef = engine::Ref<engine::Button>;

    static void Describe(engine::TypeBuilder<UIManager>& type);
    UIManager() : Singleton(World::Earth) {}

    // While this is Others, a panel covers the planet, which neither turns nor takes input.
    Screens CurrentScreen = Screens::Game;

    // Earth's lists
    void ScrollToLevelCentered(int levelIndex, float duration);   // to a preservation row
    void ScrollToLevelCentered2(int levelIndex, float duration);  // to a creation row
    void HumanScroll();
    NodeList& EarthUIs = groups;
    NodeRef UpgradesScreen2, t_CreationSR, t_PreservationSR;  // research, and the parents of its rows
    engine::Template g_UpgradesTemplate2;
    engine::Ref<game::ReduceTimePopup> ReduceTimePopup;
    engine::Color btnOnColor, btnOffColor;  // of a card's icon and price, while it can and cannot be bought

    // Panels
    void OpenElementsScreen();
    void CloseElementsScreen();
    void OpenStoreScreen(bool isButton);
    void CloseStoreScreen();
    void OpenSpinWheelScreen();
    void CloseSpinWheelScreen();
    void Open2XScreen();
    void Close2XScreen();
    void Show2XButtons() const;  // the free boost until it is taken, then those for gems and for a video
    void OpenTimeTravel();
    void CloseTimeTravel();
    void OpenSettingsScreen();
    void CloseSettingsScreen();
    void OpenLanguageScreen();
    void CloseLanguageScreen();
    NodeRef ElementsScreen, StoreScreen, SpinWheelScreen, g_2XScreen, TimeTravelScreen, SettingsScreen, LanguageScreen;

    // Banners. The first stays for 3 seconds and the second for 5; without a sprite it keeps its last icon. Over an
    // open popup the second rises to the top of the screen, clear of the popup's title.
    void EnableActivationMessage(const std::string& message);
    void DisableActivationMessage();
    void EnableUnlockItemMessage(const std::string& message, const engine::Sprite& sprite = {});
    void DisableUnlockItemMessage();
    NodeRef ActivationMessage, UnlockItemMessage;
    engine::Sprite energySprite;

    // The world arrows: -1 is left, 1 is right, and 0 only refreshes them.
    void LeftRightBtnClick(int tmpInd);
    engine::Saved<int> currWorldInd{"currWorldInd"};  // the slot in worldIndex that is showing
    engine::List<int> worldIndex;
    ButtonRef leftBtn, rightBtn;
    LabelRef WorldTagTxt;

    // The buy multiplier. Unlocked, a purchase that is too dear buys as many units as the energy affords.
    void BuyMultiplier(int index = 0);
    void LockUnlockMultiplier();
    void SetLock();
    void ShowMultiplier();
    engine::Saved<bool> IsMultiplierLocked{"IsMultiplierLocked", true};
    ButtonRef b_MultilierTen;
    ImageRef i_Lock;
    engine::Sprite s_Lock, s_Unlock;

    // Held buy buttons. The button's own click makes the single purchase; the hold adds repeats of `action`.
    void TapAndHold(ITapNHold& tapNHoldContext, const engine::Ref<engine::PointerTrigger>& eventTrigger1,
                    std::function<void()> action);
    void ResetTapAndHold2();  // breaks every hold
    void ResetTapAndHold2(ITapNHold& tapNHoldContext);
    // For a row that merely cannot pay: its hold goes on, and each repeat meets the refusal.
    void ResetTapAndHold(ITapNHold& /*tapNHoldContext*/) {}
    engine::Delegate<> myUpdate;  // the steps of the buttons that are down

    // Settings
    void ToggleMusic();
    void ToggleSFX();
    void ToggleHaptics();
    void SetMusicAndSFX();
    void SetHaptic();
    void SetEarthRotation(float value);
    void Reset();  // asks first
    void ResetNow();
    SavedSwitch IsMusicOn{"IsMusicOn"}, IsSFXOn{"IsSFXOn"}, IsHapticOn{"IsHapticOn"};
    NodeRef g_MusicOn, g_MusicOff, g_SFXOn, g_SFXOff, g_HapticOn, g_HapticOff;
    engine::Ref<engine::Slider> sl_EarthRotationSlider;

    // The language screen, which DataManager::SelectLanguage works
    engine::Saved<int> IsLanguage{"IsLanguage"};  // the box last picked
    ImageList languageBoxImg;
    engine::Color languageBoxOn, languageBoxOff;
    ImageRef i_SelectedLanguage;
    engine::List<engine::Sprite> s_Languages;

    // Ways out of the game
    void Support();
    void Rate();
    void Help();
    void PrivacyAndTerms();
    void TermsofUse() { PrivacyAndTerms(); }
    void WatchEarth2Trailer();
    void Share();
    void PrivacyPolicy();
    void ManageConsents();
    void PrivacySettings();
    std::string supportAddress, storePackage, helpUrl, privacyUrl, ShareUrl;

    // Phone models by their code, in lower case, from the tab-separated file ta_devicemodelDetails
    void MapDeviceDetailsForiOS();
    std::string ta_devicemodelDetails;
    std::map<std::string, std::string> iOSDeviceDetails;

    // The 2X and time-travel buttons, which take turns at the left point each minute
    void MoveLeft2x();
    void MoveRight2x();
    NodeRef Obj2x, ObjTimeTravel, pointLeftTra, pointRightTra;

    // Prestige. The reset itself is DataManager's.
    void OpenPrestigeScreen();
    void ClosePrestigeScreen();
    void RefreshPrestigeScreen();
    NodeRef g_prestigeHUDButton;  // the factor on the HUD's button, which Earth's tick shows
    NodeRef g_PrestigeScreen, g_PrestigeAcceptButton, g_PrestigeUnlockButton;
    ButtonRef b_PrestigeRedeem;
    LabelRef t_PrestigeHUDText, t_CurrentPrestige, t_NumberOfTimesPrestiged, t_EsteemPoints;
    LabelRef t_PrestigeScreenMessage, t_PrestigeScreenTotalMessage;

    // Unlocking prestige, by videos or gems
    void OpenUnlockingPrestigePopup();
    void CloseUnlockingPrestigePopup();
    void WatchVideoToUnlockPrestige();
    void WatchedVideoToUnlockPrestige();
    void DiamondToUnlockPrestige();
    int Diamonds_To_Unlock_Prestige = 120;
    NodeRef g_UnlockingPrestigePopupObject;
    LabelRef t_UnlockingPrestigeDiamondsText;

    // Fun facts. Their panel slides out with a new one and back in turn, a minute apart. The popup offers a minute's
    // production, for a video and for gems in turn; the scene's buttons open and close it.
    void MoveLeftFacts();
    void MoveRightFacts();
    void CallFact();
    void CallFactClose();
    void CallGetFreeFactRV();
    void CallGetFreeFactGems();
    void WatchGetFreeFactRV();
    NodeRef FactsObj, FactsLeft, FactsRight, factScreen_AdButton, factScreen_GemsButton;
    LabelRef factScreenGemsCostText, FactRVEnergyTxt;

    // Written by other features: the 2X screen, the store, the wheel, the tutorial and the mini-games
    NodeRef g_2XPremiumCurrencyBtn, g_2XVideoBtn, g_2XFreeBtn;
    ButtonRef b_2XPremiumCurrencyBtn, b_2XVideoBtn;
    ImageRef i_2XBar;
    LabelRef t_2XBar, t_2XDiamondCost;
    LabelRef t_PremiumCurrency;
    LabelRef t_SpinStoreDiamondCost, t_FreeStoreDiamondsValue, t_FreeStoreDiamondAvailable, t_NextFreeDiamonds;
    NodeRef g_TimeWarpFreeStore, g_TimeWarpFreeNormal;
    LabelRef spinNoTxt;
    NodeRef spinNoIcon;
    NodeRef infinityObj, pinchnzoomObj;           // the hints to drag and to pinch
    engine::Ref<engine::Canvas> ZedodoD2eVazuvi;  // the overlay that rises above a running mini-game

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTabOpened(Tab tab) override;
    NodeRef CurrentUpgradesScreen() const override;

    static void ReportFirstOpening(engine::Saved<bool>& opened, std::string_view screen);
    engine::Routine FlashHumansRow();

    void OpenPanel(const NodeRef& panel, std::optional<LastEvent> event);
    void ClosePanel(const NodeRef& panel);
    void SwapBoostButtons(const NodeRef& pointOf2x, const NodeRef& pointOfTimeTravel, void (UIManager::*next)());
    engine::Routine After(float seconds, std::function<void()> call);

    void HintAtPrestigeIfDue();
    void KeepUnlockItemMessageClearOfPopups();
    void UnlockPrestige();
    void SlideFacts(const NodeRef& point, void (UIManager::*next)());

    void FollowWorld(World world);
    void SelectSlot(int slot);
    void EnableArrows(bool left, bool right);

    engine::Saved<bool> IsPreservationOpenedOnce{"IsPreservationOpenedOnce"};
    engine::Saved<bool> IsProtectionOpenedOnce{"IsProtectionOpenedOnce"};
    engine::Saved<bool> IsUpgradesOpenedOnce{"IsUpgradesOpenedOnce"};
    engine::Saved<bool> IsStoreOpenedOnce{"IsStoreOpenedOnce"};
    engine::List<engine::Ref<EventTest>> CurrTapNHold2;
    engine::RoutineHandle LRButtonsIenum, LRFactsButtonIEnum, EnableUnlockItemMessageIenum;
    int factScreenDisplayCounter = 0;                     // 0 while the next offer is the video
    std::optional<engine::Vec2> unlockItemMessagePlace_;  // where the scene puts it
};

}  // namespace game
