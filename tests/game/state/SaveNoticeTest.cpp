/*
 * Starts the game on damaged saves and checks that it stays playable. One test replaces the whole
 * database file and expects a restored copy and a notice, the other stores impossible numbers
 * under real keys and expects usable ones after some play.
 */
#include <cmath>
#include <limits>

#include "engine/os/Files.h"
#include "game/state/WorldEconomy.h"
#include "tests/game/GameTest.h"

namespace game {
namespace {

using SaveNoticeTest = GameTest;

TEST_F(SaveNoticeTest, ThePlayerIsToldOfARestoredSave) {
    constexpr const char* kNotice = "Your saved game was damaged, so an earlier copy has been restored.";
    Wait(2);
    // A run and a restart come first, so that there is an earlier copy to go back to.
    Restart();
    // The game has to be closed before its file is overwritten, as a running one could still write
    // to it.
    Quit();
    engine::Files::Write(Home() / "prefs.db", "not a database");
    Start();
    WaitFor("SaveNotice/Popup/Panel/Okay");
    EXPECT_TRUE(Shows(kNotice));
    Tap("SaveNotice/Popup/Panel/Okay");
    EXPECT_FALSE(Shows(kNotice));
}

TEST_F(SaveNoticeTest, SpoiltNumbersInTheSaveStartAgainFromTheirDefaults) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* key;
        float stored;
    } floats[] = {
        {"ExtraEnergyPerSecondMultiplier", 1e38f},
        {"EnergyBoostMultiplier_Water", 1e38f},
        {"NewPrestige", std::numeric_limits<float>::quiet_NaN()},
        {"EnergyGeneratedPerSec", kInfinity},
        {"TapEnergyMultiplierEarth", -kInfinity},
        {"CurrentEnergy", -5},
    };
    const struct {
        const char* key;
        // The lowest value that is valid for the key. It is -1 for the buy amount, where the
        // others stop at 0.
        int stored, least;
    } counts[] = {{"Water_SavedData", -5, 0},
                  {"PremiumCurrency", -3, 0},
                  {"CurrentSpinSheelsAvailable", -2, 0},
                  {"BuyMultiplierIndex", -7, -1}};
    SkipTutorial();
    for (const auto& [key, stored] : floats) engine::Prefs::SetFloat(key, stored);
    for (const auto& [key, stored, least] : counts) engine::Prefs::SetInt(key, stored);
    WaitFor("Hud/Sun");
    // Taps and half a minute of production carry the stored factors into the energy. A float ends
    // near 3.4e38, so 1e38 used as a factor overflows as soon as it meets a 4.
    for (int tap = 0; tap < 10; ++tap) Tap("Hud/Sun");
    Wait(30);

    for (const auto& [key, stored] : floats) {
        const float now = engine::Prefs::GetFloat(key);
        // The upper bound catches a value such as 1e38, which is finite and positive but still
        // spoilt.
        EXPECT_TRUE(std::isfinite(now) && now >= 0 && now < 1e12f) << key << " " << now;
    }
    for (const auto& [key, stored, least] : counts) EXPECT_GE(engine::Prefs::GetInt(key, least), least) << key;
    const float energy = Economy(World::Earth).Energy;
    EXPECT_TRUE(energy > 0 && energy < 1e12f) << energy;
}

}  // namespace
}  // namespace game
