/*
 * Works through the settings screen: the switches, the reset, the links, sharing a picture and the
 * hidden debug panel. Taps go through the real controls, and the results are read from the saved
 * values, the playing sounds, or the desktop shell, which records pulses, opened links and shared
 * files instead of passing them on to a device.
 */
#include "desktop/shell/DesktopShell.h"
#include "engine/os/Clipboard.h"
#include "engine/render/Bitmap.h"
#include "game/presentation/DebugPanel.h"
#include "game/presentation/ShareManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/state/DataManager.h"
#include "tests/game/presentation/PresentationTest.h"

using namespace engine;
using namespace game;
using desktop::DesktopShell;
using testing::StartsWith;

class SettingsTest : public PresentationTest {
protected:
    void OpenSettings() {
        OpenGame();
        Tap("Controls/Settings");
        Wait(1);
    }
    static int EffectsPlaying() { return Scene::FindAll<SFXObject>().Count(); }
};

TEST_F(SettingsTest, TheSwitchesGateMusicSoundAndPulsesSeparately) {
    // Here 2 means off; the tap below turns it to 1 and the music starts.
    Prefs::SetInt("IsMusicOn", 2);
    OpenSettings();
    const Ref<SoundManager> sound = SoundManager::Instance();
    // A reference, so that each check sees the current count.
    const int& pulses = DesktopShell::Install().heavyPulses;
    EXPECT_FALSE(sound->MusicSource->IsPlaying());
    Tap("Content/Music");
    EXPECT_TRUE(sound->MusicSource->IsPlaying());
    EXPECT_EQ(Prefs::GetInt("IsMusicOn"), 1);

    Tap("Content/SFX");
    sound->PlaySFX(0);
    // Only two steps, because an effect is gone again within 0.2 seconds. With sound off, the call
    // still gives its pulse.
    Step(2);
    EXPECT_EQ(EffectsPlaying(), 0);
    EXPECT_EQ(pulses, 1);

    Tap("Content/SFX");
    Tap("Content/Haptic");
    for (int i = 0; i < 5; ++i) sound->PlaySFX(0);
    Step(2);
    EXPECT_EQ(EffectsPlaying(), 5);
    // Still the one pulse from before: with haptics off, five sounds add none.
    EXPECT_EQ(pulses, 1);
    Wait(0.2);
    EXPECT_EQ(EffectsPlaying(), 0);
}

TEST_F(SettingsTest, AResetKeepsGemsChoicesAndEntitlementsOnly) {
    const std::map<std::string, int> kept = {
        {"PremiumCurrency", 7}, {"IsMusicOn", 0}, {"currentLanguageID", 1}, {"IsAdsRemoved", 0}, {"IsUnlimited2X", 1}};
    for (const auto& [key, value] : kept) Prefs::SetInt(key, value);
    Prefs::SetString("removeAdsExpire", DateTime(2030, 1, 4).ToString());
    Prefs::SetInt("IsHapticOn", 0);
    Prefs::SetInt("IsLanguage", 1);
    Prefs::SetFloat("CurrentEnergy", 1e6f);
    OpenSettings();

    RunScript("scroll-to Content/Reset\n tap Content/Reset\n wait 1\n tap Message/Panel/Okay\n wait 0.1");
    // The default of -1 tells a lost key from a kept 0, which two of these values are.
    for (const auto& [key, value] : kept) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_TRUE(Prefs::HasKey("removeAdsExpire"));
    EXPECT_FALSE(Prefs::HasKey("IsSunTapped"));
    EXPECT_TRUE(Ui()->IsHapticOn);
    // The choice of language is kept as currentLanguageID, while this other value goes back to 0.
    EXPECT_EQ(Ui()->IsLanguage, 0);
    EXPECT_NEAR(DataManager::Instance()->CurrentEnergy, 5000, 2);
}

TEST_F(SettingsTest, SupportAndInvitationsLeaveThroughTheShell) {
    OpenSettings();
    Tap("Links/Support");
    Tap("Links/Invite");
    // One link for two taps, since the invitation goes to the clipboard. Only the start is
    // compared, as details of the device follow.
    EXPECT_THAT(DesktopShell::Install().openedLinks,
                testing::ElementsAre(
                    StartsWith("mailto:support@globaris.example?subject=SUPPORT:Globaris&body=%0A%0A%0ADevice%3A")));
    EXPECT_EQ(Clipboard::Text(), "Globaris! Play and evolve the earth from Scratch. https://globaris.example");
    EXPECT_THAT(Events(), testing::IsSupersetOf({"Open_Support", "ShareGame"}));
}

TEST_F(SettingsTest, APictureIsSharedOnlyOnceConfirmedAndTheScreenComesBack) {
    OpenSettings();
    const auto& shared = DesktopShell::Install().shared;
    Tap("Links/Picture");
    Wait(2);
    EXPECT_TRUE(shared.empty());

    Tap("Message/Panel/Okay");
    Wait(1.1);
    // Stops the test here if nothing was shared, because the next lines read the first entry.
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].files.at(0).filename(), "Share.jpg");
    // Loading the file shows that it holds a real picture and not just the right name.
    EXPECT_FALSE(Bitmap::Load(shared[0].files[0]).IsEmpty());
    EXPECT_TRUE(CanReach("Links/Picture"));

    ShareManager::Instance()->LoginCallBack({true, "token=secret"});
    EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(SettingsTest, ALongHoldOpensTheDebugPanel) {
    OpenSettings();
    Hold("TesterSpot", DebugPanel::kHoldSeconds - 1);
    // A hold that ends a second early must not go on counting after the release.
    Wait(2);
    EXPECT_FALSE(CanReach("AddGems"));
    Hold("TesterSpot", DebugPanel::kHoldSeconds + 0.1);

    RunScript(
        "tap AddGems\n tap AddGems\n expect PremiumCurrency == 200\n tap AddMars2\n expect CurrentEnergyMars2 == "
        "10001000");
    Tap("HideHud");
    EXPECT_FALSE(FindNode("MainGameObj/Hud")->Active());
    // The key must bring the display back while it is hidden.
    PressKey("ctrl+3");
    EXPECT_TRUE(FindNode("MainGameObj/Hud")->Active());
}
