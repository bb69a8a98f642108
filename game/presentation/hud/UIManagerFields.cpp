// What the scene's files may set and call on the UIManager.
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/presentation/hud/UIManager.h"
#include "game/upgrades/research/ReduceTimePopup.h"

namespace game {

using namespace engine;

namespace {

// Each entry pairs a text name with a member pointer. The compiler checks the pointer but not the
// text, so renaming a member leaves the text behind, and scene files that use a name depend on
// that text staying the same. UpgradesScreen2 has to be set for worlds where isUpgrade2 holds,
// because CurrentUpgradesScreen then returns it. HumanScroll is the entry to the whole effect: it
// opens the creation screen, scrolls, and starts FlashHumansRow itself.
void DescribeLists(TypeBuilder<UIManager>& type) {
    type.Field("UpgradesScreen2", &UIManager::UpgradesScreen2)
        .Field("t_CreationSR", &UIManager::t_CreationSR)
        .Field("t_PreservationSR", &UIManager::t_PreservationSR)
        .Field("g_UpgradesTemplate2", &UIManager::g_UpgradesTemplate2)
        .Field("ReduceTimePopup", &UIManager::ReduceTimePopup)
        .Field("btnOnColor", &UIManager::btnOnColor)
        .Field("btnOffColor", &UIManager::btnOffColor)
        .Method("HumanScroll", &UIManager::HumanScroll);
}

// The multiplier entries depend on each other. BuyMultiplier steps the saved amount and ignores
// its index argument, and ShowMultiplier then writes to the label at "XMultiplier/XMultiplier"
// below b_MultilierTen, so the scene must keep that child path. LockUnlockMultiplier flips the
// lock and puts s_Lock or s_Unlock into i_Lock, so all three have to be set together.
void DescribeHud(TypeBuilder<UIManager>& type) {
    type.Field("t_PremiumCurrency", &UIManager::t_PremiumCurrency)
        .Field("ActivationMessage", &UIManager::ActivationMessage)
        .Field("UnlockItemMessage", &UIManager::UnlockItemMessage)
        .Field("energySprite", &UIManager::energySprite)
        .Field("worldIndex", &UIManager::worldIndex)
        .Field("leftBtn", &UIManager::leftBtn)
        .Field("rightBtn", &UIManager::rightBtn)
        .Field("WorldTagTxt", &UIManager::WorldTagTxt)
        .Field("b_MultilierTen", &UIManager::b_MultilierTen)
        .Field("i_Lock", &UIManager::i_Lock)
        .Field("s_Lock", &UIManager::s_Lock)
        .Field("s_Unlock", &UIManager::s_Unlock)
        .Field("Obj2x", &UIManager::Obj2x)
        .Field("ObjTimeTravel", &UIManager::ObjTimeTravel)
        .Field("pointLeftTra", &UIManager::pointLeftTra)
        .Field("pointRightTra", &UIManager::pointRightTra)
        .Method("DisableUnlockItemMessage", &UIManager::DisableUnlockItemMessage)
        .Method("LeftRightBtnClick", &UIManager::LeftRightBtnClick)
        .Method("BuyMultiplier", &UIManager::BuyMultiplier)
        .Method("LockUnlockMultiplier", &UIManager::LockUnlockMultiplier);
}

// The open methods reach beyond their own panel. OpenStoreScreen first closes the wheel, 2X and
// settings panels, and ClosePanel uses each node directly, so those fields are needed even if a
// scene only opens the store. OpenStoreScreen is also the one method here with a parameter: true
// lets the store start scrolled to the no-ads position, false starts it at the top. ElementsScreen
// is moved sideways instead of being switched on and off.
void DescribePanels(TypeBuilder<UIManager>& type) {
    type.Field("ElementsScreen", &UIManager::ElementsScreen)
        .Field("StoreScreen", &UIManager::StoreScreen)
        .Field("SpinWheelScreen", &UIManager::SpinWheelScreen)
        .Field("g_2XScreen", &UIManager::g_2XScreen)
        .Field("TimeTravelScreen", &UIManager::TimeTravelScreen)
        .Field("SettingsScreen", &UIManager::SettingsScreen)
        .Field("LanguageScreen", &UIManager::LanguageScreen)
        .Method("OpenStoreScreen", &UIManager::OpenStoreScreen)
        .Method("CloseStoreScreen", &UIManager::CloseStoreScreen)
        .Method("OpenSpinWheelScreen", &UIManager::OpenSpinWheelScreen)
        .Method("CloseSpinWheelScreen", &UIManager::CloseSpinWheelScreen)
        .Method("Open2XScreen", &UIManager::Open2XScreen)
        .Method("Close2XScreen", &UIManager::Close2XScreen)
        .Method("OpenTimeTravel", &UIManager::OpenTimeTravel)
        .Method("CloseTimeTravel", &UIManager::CloseTimeTravel)
        .Method("OpenSettingsScreen", &UIManager::OpenSettingsScreen)
        .Method("CloseSettingsScreen", &UIManager::CloseSettingsScreen)
        .Method("OpenLanguageScreen", &UIManager::OpenLanguageScreen)
        .Method("CloseLanguageScreen", &UIManager::CloseLanguageScreen);
}

// Support address, store package and links are fields, so their values can come from the scene
// without a change to this code. s_Languages is looked up by language ID when the settings open,
// and i_SelectedLanguage receives the sprite found there. An ID with no entry leaves the picture
// as it was, so a new language needs its sprite added under the same ID that LocalizationManager
// reports.
void DescribeSettings(TypeBuilder<UIManager>& type) {
    type.Field("g_MusicOn", &UIManager::g_MusicOn)
        .Field("g_MusicOff", &UIManager::g_MusicOff)
        .Field("g_SFXOn", &UIManager::g_SFXOn)
        .Field("g_SFXOff", &UIManager::g_SFXOff)
        .Field("g_HapticOn", &UIManager::g_HapticOn)
        .Field("g_HapticOff", &UIManager::g_HapticOff)
        .Field("sl_EarthRotationSlider", &UIManager::sl_EarthRotationSlider)
        .Field("languageBoxImg", &UIManager::languageBoxImg)
        .Field("languageBoxOn", &UIManager::languageBoxOn)
        .Field("languageBoxOff", &UIManager::languageBoxOff)
        .Field("i_SelectedLanguage", &UIManager::i_SelectedLanguage)
        .Field("s_Languages", &UIManager::s_Languages)
        .Field("supportAddress", &UIManager::supportAddress)
        .Field("storePackage", &UIManager::storePackage)
        .Field("helpUrl", &UIManager::helpUrl)
        .Field("privacyUrl", &UIManager::privacyUrl)
        .Field("ShareUrl", &UIManager::ShareUrl)
        .Field("ta_devicemodelDetails", &UIManager::ta_devicemodelDetails)
        .Method("ToggleMusic", &UIManager::ToggleMusic)
        .Method("ToggleSFX", &UIManager::ToggleSFX)
        .Method("ToggleHaptics", &UIManager::ToggleHaptics)
        .Method("SetEarthRotation", &UIManager::SetEarthRotation)
        .Method("Reset", &UIManager::Reset)
        .Method("Support", &UIManager::Support)
        .Method("Rate", &UIManager::Rate)
        .Method("Help", &UIManager::Help)
        .Method("PrivacyAndTerms", &UIManager::PrivacyAndTerms)
        .Method("TermsofUse", &UIManager::TermsofUse)
        .Method("WatchEarth2Trailer", &UIManager::WatchEarth2Trailer)
        .Method("Share", &UIManager::Share)
        .Method("PrivacyPolicy", &UIManager::PrivacyPolicy)
        .Method("PrivacySettings", &UIManager::PrivacySettings);
}

// Diamonds_To_Unlock_Prestige is both the price written in the popup and the amount
// DiamondToUnlockPrestige spends, so one value keeps them equal. The number of videos needed comes
// from RemoteParameters instead. WatchedVideoToUnlockPrestige and UnlockPrestige are not in this
// list: they are the steps after a video or payment, and a button bound to UnlockPrestige would
// skip the price. RefreshPrestigeScreen shows either the accept or the unlock button, so both must
// be set.
void DescribePrestige(TypeBuilder<UIManager>& type) {
    type.Field("g_prestigeHUDButton", &UIManager::g_prestigeHUDButton)
        .Field("t_PrestigeHUDText", &UIManager::t_PrestigeHUDText)
        .Field("t_PrestigeScreenMessage", &UIManager::t_PrestigeScreenMessage)
        .Field("t_EsteemPoints", &UIManager::t_EsteemPoints)
        .Field("g_PrestigeScreen", &UIManager::g_PrestigeScreen)
        .Field("g_PrestigeAcceptButton", &UIManager::g_PrestigeAcceptButton)
        .Field("g_PrestigeUnlockButton", &UIManager::g_PrestigeUnlockButton)
        .Field("b_PrestigeRedeem", &UIManager::b_PrestigeRedeem)
        .Field("t_CurrentPrestige", &UIManager::t_CurrentPrestige)
        .Field("t_NumberOfTimesPrestiged", &UIManager::t_NumberOfTimesPrestiged)
        .Field("t_PrestigeScreenTotalMessage", &UIManager::t_PrestigeScreenTotalMessage)
        .Field("Diamonds_To_Unlock_Prestige", &UIManager::Diamonds_To_Unlock_Prestige)
        .Field("g_UnlockingPrestigePopupObject", &UIManager::g_UnlockingPrestigePopupObject)
        .Field("t_UnlockingPrestigeDiamondsText", &UIManager::t_UnlockingPrestigeDiamondsText)
        .Method("OpenPrestigeScreen", &UIManager::OpenPrestigeScreen)
        .Method("ClosePrestigeScreen", &UIManager::ClosePrestigeScreen)
        .Method("RefreshPrestigeScreen", &UIManager::RefreshPrestigeScreen)
        .Method("OpenUnlockingPrestigePopup", &UIManager::OpenUnlockingPrestigePopup)
        .Method("CloseUnlockingPrestigePopup", &UIManager::CloseUnlockingPrestigePopup)
        .Method("WatchVideoToUnlockPrestige", &UIManager::WatchVideoToUnlockPrestige)
        .Method("DiamondToUnlockPrestige", &UIManager::DiamondToUnlockPrestige);
}

// FactsLeft and FactsRight serve as markers: SlideFacts reads their local x and moves FactsObj
// there. For that x to be the right target, the three nodes should share a parent or have parents
// that line up. CallGetFreeFactRV and CallGetFreeFactGems are the two ways to the reward.
// WatchGetFreeFactRV, which grants it without a check, is left out of the list, as are the slide
// methods that CallFact and the timer call. FactRVEnergyTxt shows the amount and is also where the
// energy particle starts.
void DescribeFacts(TypeBuilder<UIManager>& type) {
    type.Field("FactsObj", &UIManager::FactsObj)
        .Field("FactsLeft", &UIManager::FactsLeft)
        .Field("FactsRight", &UIManager::FactsRight)
        .Field("factScreen_AdButton", &UIManager::factScreen_AdButton)
        .Field("factScreen_GemsButton", &UIManager::factScreen_GemsButton)
        .Field("factScreenGemsCostText", &UIManager::factScreenGemsCostText)
        .Field("FactRVEnergyTxt", &UIManager::FactRVEnergyTxt)
        .Method("CallFact", &UIManager::CallFact)
        .Method("CallFactClose", &UIManager::CallFactClose)
        .Method("CallGetFreeFactRV", &UIManager::CallGetFreeFactRV)
        .Method("CallGetFreeFactGems", &UIManager::CallGetFreeFactGems);
}

// This group holds fields only; the methods that open and close the 2X panel are listed in
// DescribePanels. Show2XButtons switches g_2XFreeBtn against the pair g_2XPremiumCurrencyBtn and
// g_2XVideoBtn, so a scene with the 2X panel needs all three. The entries beginning with b_ are
// separate fields, and setting one does not set the entry beginning with g_ that has the same
// ending.
void DescribeOtherFeatures(TypeBuilder<UIManager>& type) {
    type.Field("g_2XPremiumCurrencyBtn", &UIManager::g_2XPremiumCurrencyBtn)
        .Field("g_2XVideoBtn", &UIManager::g_2XVideoBtn)
        .Field("g_2XFreeBtn", &UIManager::g_2XFreeBtn)
        .Field("b_2XPremiumCurrencyBtn", &UIManager::b_2XPremiumCurrencyBtn)
        .Field("b_2XVideoBtn", &UIManager::b_2XVideoBtn)
        .Field("i_2XBar", &UIManager::i_2XBar)
        .Field("t_2XBar", &UIManager::t_2XBar)
        .Field("t_2XDiamondCost", &UIManager::t_2XDiamondCost)
        .Field("t_SpinStoreDiamondCost", &UIManager::t_SpinStoreDiamondCost)
        .Field("t_FreeStoreDiamondsValue", &UIManager::t_FreeStoreDiamondsValue)
        .Field("t_FreeStoreDiamondAvailable", &UIManager::t_FreeStoreDiamondAvailable)
        .Field("t_NextFreeDiamonds", &UIManager::t_NextFreeDiamonds)
        .Field("g_TimeWarpFreeStore", &UIManager::g_TimeWarpFreeStore)
        .Field("g_TimeWarpFreeNormal", &UIManager::g_TimeWarpFreeNormal)
        .Field("spinNoTxt", &UIManager::spinNoTxt)
        .Field("spinNoIcon", &UIManager::spinNoIcon)
        .Field("infinityObj", &UIManager::infinityObj)
        .Field("pinchnzoomObj", &UIManager::pinchnzoomObj)
        .Field("ZedodoD2eVazuvi", &UIManager::ZedodoD2eVazuvi);
}

}  // namespace

// One builder passes through all the groups, so the split into helpers only keeps the long list
// readable. No helper reads what another has added, which means a new member can go into whichever
// group fits. A member that is added to the class but to none of these helpers is not described
// here. FourTabHud is named as the base before the groups, so its own members need no repeating.
void UIManager::Describe(TypeBuilder<UIManager>& type) {
    type.Base<FourTabHud>();
    DescribeLists(type);
    DescribeHud(type);
    DescribePanels(type);
    DescribeSettings(type);
    DescribePrestige(type);
    DescribeFacts(type);
    DescribeOtherFeatures(type);
}

}  // namespace game
