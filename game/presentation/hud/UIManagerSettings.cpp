/*
 * Applies the player's settings and carries out the menu entries beside them: resetting the game,
 * writing to support, rating, sharing, and opening pages or the consent form. A switch flips its
 * flag and then calls a setter, which reads the flag, applies it and shows the matching one of two
 * nodes. The entries mostly report an event first and then hand over to the system through a link.
 * The reset is the one path that touches the save: it asks in a popup, wipes all but a list of
 * keys and loads the scene again.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/os/Links.h"
#include "engine/os/ShareSheet.h"
#include "engine/ui/Slider.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/HapticTouchManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Entitlements.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/view/Rotate.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/services/privacy/IConsentService.h"

namespace game {

using namespace engine;

namespace {

// Exactly one of the two nodes is active afterwards, whatever was shown before, so a setter can be
// called again at any time.
void ShowSwitch(bool on, const Ref<Node>& onLook, const Ref<Node>& offLook) {
    onLook->SetActive(on);
    offLook->SetActive(!on);
}

void Report(const std::string& event) {
    AnalyticsManager::Instance()->LogBasicEvent("", "", event);
}

}  // namespace

void UIManager::ToggleMusic() {
    IsMusicOn = !IsMusicOn;
    SetMusicAndSFX();
}

void UIManager::ToggleSFX() {
    IsSFXOn = !IsSFXOn;
    SetMusicAndSFX();
}

void UIManager::ToggleHaptics() {
    IsHapticOn = !IsHapticOn;
    SetHaptic();
}

// Reads both flags and so serves either toggle. Flipping the effects also runs the music line
// again, with the music's own flag unchanged.
void UIManager::SetMusicAndSFX() {
    const Ref<AudioSource> music = SoundManager::Instance()->MusicSource;
    IsMusicOn ? music->Play() : music->Pause();
    ShowSwitch(IsMusicOn, g_MusicOn, g_MusicOff);
    ShowSwitch(IsSFXOn, g_SFXOn, g_SFXOff);
}

void UIManager::SetHaptic() {
    HapticTouchManager::isHpaticEnable = IsHapticOn;
    ShowSwitch(IsHapticOn, g_HapticOn, g_HapticOff);
}

// The argument is ignored, because the slider already holds the value. The assignment goes to the
// saved setting whose key ResetNow keeps.
void UIManager::SetEarthRotation(float /*value*/) {
    Rotate::speed() = sl_EarthRotationSlider->Value();
}

// Nothing is erased here: ResetNow is only handed to the popup as its callback.
void UIManager::Reset() {
    GameManager::Instance()->OpenPopup(
        GetText("new_text_238") + "?", GetText("new_text_239"), [this] { ResetNow(); }, true);
}

void UIManager::ResetNow() {
    Report("Reset_Game");
    const Ref<DataManager> data = DataManager::Instance();
    // Stopped before the wipe, so that the timers do not go on working with state that is being
    // erased.
    data->StopTimers();
    // Whatever is not listed here is wiped, so a new value that must survive a reset needs its key
    // added. Most keys are asked of the saved values themselves, which keeps the list right if a
    // key is renamed.
    WipeSaveKeeping({"IsMarsUnlocked", "CurrentSpinSheelsAvailable", data->PremiumCurrency.Key(),
                     data->PrestigePoints.Key(), data->PrestigePointsActualGained.Key(), IsMusicOn.Key(), IsSFXOn.Key(),
                     Rotate::speed().Key(), LocalizationManager::currentLanguageID().Key()});
    // The overlay goes up first and covers the load. Loading the current scene by its own name
    // builds its objects anew from the wiped save.
    GameManager::ShowLoadingOverlay(true);
    Scene::Load(Scene::Name());
}

void UIManager::Support() {
    Report("Open_Support");
    // The leading line breaks leave the player room to write above the device details. The body is
    // encoded below, since raw line breaks and spaces are not valid in a mailto link.
    const std::string body = fmt::format("\n\n\nDevice:{}\nAppVersion:{}\nOS:{}", Device::Model(), AppInfo::Version(),
                                         Device::OperatingSystem());
    Links::Open(fmt::format("mailto:{}?subject=SUPPORT:{}&body={}", supportAddress, UrlEncode(AppInfo::kProductName),
                            UrlEncode(body)));
}

void UIManager::Rate() {
    Report("Rate_Game");
    Links::Open("market://details?id=" + storePackage);
}

void UIManager::Help() {
    Report("Help");
    Links::Open(helpUrl);
}

void UIManager::PrivacyAndTerms() {
    Report("Open_Subscription_Terms");
    Links::Open(privacyUrl);
}

void UIManager::WatchEarth2Trailer() {
    Links::Open(RemoteParameters::Earth2_Youtube_Link());
}

void UIManager::Share() {
    ShareSheet::Open({.title = "MORVANE", .text = "Globaris! Play and evolve the earth from Scratch. " + ShareUrl});
    AnalyticsManager::Instance()->LogShareGameEvent();
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
}

void UIManager::PrivacyPolicy() {
    Report("Manage_Consent");
    ManageConsents();
}

void UIManager::ManageConsents() {
    // Without a registered consent service the entry does nothing.
    if (const auto consent = Core::GetService<Velmora::Privacy::IConsentService>())
        consent->OpenConsentManagementAsync();
}

void UIManager::PrivacySettings() {
    Console::Log("Privacy Settings");
}

// Builds the map from lines of two tab-separated fields, with the first in lower case as the key:
// "AbC1", tab, "Name" is stored as "abc1" with "Name". Clearing first makes a second call rebuild
// the map. A line with fewer than two fields is logged and skipped, and so is one whose key is
// already there, so the first of two duplicates wins.
void UIManager::MapDeviceDetailsForiOS() {
    iOSDeviceDetails.clear();
    for (const std::string& line : Split(Resources::ReadText(ta_devicemodelDetails).value(), '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        const bool added = fields.size() >= 2 && iOSDeviceDetails.emplace(ToLower(fields[0]), fields[1]).second;
        if (!added) Console::Log("Exception ===> " + line);
    }
}

}  // namespace game
