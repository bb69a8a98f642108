#include <cmath>
#include <limits>

#include "engine/os/Files.h"
#include "game/state/Limits.h"
#include "game/state/WorldEconomy.h"
#include "tests/game/GameTest.h"

namespace game {
namespace {

using SaveNoticeTest = GameTest;

TEST_F(SaveNoticeTest, ThePlayerIsToldOfARestoredSave) {
    constexpr const char* kNotice = "Your saved game was damaged, so an earlier copy has been restored.";
    Wait(2);
    Restart();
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
        float stored, read;
    } floats[] = {
        {"ExtraEnergyPerSecondMultiplier", 1e38f, 1},
        {"EnergyBoostMultiplier_Water", 1e38f, 1},
        {"NewPrestige", std::numeric_limits<float>::quiet_NaN(), 1},
        {"EnergyGeneratedPerSec", kInfinity, 1},
        {"TapEnergyMultiplierEarth", -kInfinity, 0},
        {"CurrentEnergy", -5, 0},
    };
    const struct {
        const char* key;
        int stored, read;
    } counts[] = {{"Water_SavedData", -5, 0}, {"PremiumCurrency", -3, 0}, {"BuyMultiplierIndex", -7, 1}};
    SkipTutorial();
    for (const auto& [key, stored, read] : floats) engine::Prefs::SetFloat(key, stored);
    for (const auto& [key, stored, read] : counts) engine::Prefs::SetInt(key, stored);
    WaitFor("Hud/Sun");
    for (int tap = 0; tap < 10; ++tap) Tap("Hud/Sun");
    Wait(30);

    for (const auto& [key, stored, read] : floats) {
        const float now = engine::Prefs::GetFloat(key, read);
        EXPECT_TRUE(std::isfinite(now) && now >= 0 && now < 1e12f) << key << " " << now;
    }
    for (const auto& [key, stored, read] : counts)
        EXPECT_GE(engine::Prefs::GetInt(key, read), read == 1 ? -1 : 0) << key;
    const float energy = Economy(World::Earth).Energy;
    EXPECT_TRUE(energy > 0 && energy < 1e12f) << energy;
}

}  // namespace
}  // namespace game
