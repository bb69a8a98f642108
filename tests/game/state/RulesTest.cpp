// The state's rules that need no scene.

#include <limits>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/state/Entitlements.h"
#include "game/state/LinkSettings.h"
#include "game/state/NumberFormatter.h"
#include "game/state/RemoteParameters.h"
#include "game/state/Singleton.h"
#include "game/state/WorldEconomy.h"
#include "game/state/offline/OfflineRules.h"
#include "game/state/util/IListExtensions.h"
#include "game/state/util/JsonHelper.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace game;
using namespace testing;

class StateRules : public EngineTest {};

TEST_F(StateRules, NumbersAreShortenedFromTenThousand) {
    // Below 10000 isInt cuts the fraction off, so 9999.99 becomes 9999. From there on values are
    // divided by thousands and rounded to two decimals whatever isInt says: 123456 gives 123.46k.
    // 999499 still rounds to 999.5k, but 999500 already moves up to 1M. Negative numbers are not
    // shortened, and infinity is shown as the largest float.
    const struct {
        float value;
        bool isInt;
        const char* text;
    } cases[] = {
        {0, false, "0"},
        {12.5f, false, "12.5"},
        {12.5f, true, "12"},
        {9999.99f, false, "9999.99"},
        {9999.99f, true, "9999"},
        {10000, true, "10k"},
        {123456, true, "123.46k"},
        {999499, false, "999.5k"},
        {999500, false, "1M"},
        {1e18f, false, "1Qi"},
        {3.4e38f, false, "340UDc"},
        {-25000, false, "-25000"},
        {std::numeric_limits<float>::infinity(), true, "340.28UDc"},
    };
    for (const auto& [value, isInt, text] : cases)
        EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(value, isInt), text);
}

TEST_F(StateRules, EachWorldSavesUnderItsOwnKeys) {
    // All worlds write before the keys are read, so two worlds that wrongly shared a key would
    // leave an expected one missing from the list.
    for (World world : kWorlds) {
        WorldEconomy& economy = Economy(world);
        // Too low on purpose: the checks at the end expect the energy to be stored as 0 and a
        // production of 0.5 as 1.
        economy.Energy = -5;
        economy.Production = 0.5f;
        economy.TapEnergy *= 2;
        economy.BuyAmount = 10;
        economy.OfflineProductionHourMultiplier += 1;
    }
    StampCloseTimes();

    // Four of the values have a key for each of the four worlds. The offline hours and the close
    // times have three keys each, so there two worlds share one.
    EXPECT_THAT(
        Prefs::Keys(),
        UnorderedElementsAre(
            "CurrentEnergy", "CurrentEnergyMars", "CurrentEnergyWorld2", "CurrentEnergyMars2", "EnergyGeneratedPerSec",
            "EnergyGeneratedPerSecMars", "EnergyGeneratedPerSecWorld2", "EnergyGeneratedPerSecMars2",
            "TapEnergyMultiplierEarth", "TapEnergyMultiplierMars", "TapEnergyMultiplierWorld2",
            "TapEnergyMultiplierMars2", "BuyMultiplierIndex", "BuyMultiplierIndexMars", "BuyMultiplierIndexWorld2",
            "BuyMultiplierIndexMars2", "OfflineProductionHourMultiplier", "OfflineProductionHourMultiplierMars",
            "OfflineProductionHourMultiplierWorld2", "LastCloseTime", "LastCloseTimeMars", "LastCloseTimeEarth2"));
    EXPECT_EQ(Prefs::GetFloat("CurrentEnergyMars2", -1), 0);
    EXPECT_EQ(Prefs::GetFloat("EnergyGeneratedPerSecMars"), 1);
    EXPECT_EQ(Prefs::GetFloat("TapEnergyMultiplierWorld2"), 400);
}

TEST_F(StateRules, ASubscriptionOpensEveryWorldButOnlyWhileItLasts) {
    Prefs::SetInt("IsMonthlySubscriptionActive", 1);
    // The wipe is told to keep just the unlock keys, yet the subscription must still open the
    // worlds after it.
    WipeSaveKeeping({"IsMarsUnlocked", "IsEarth2Unlocked"});
    for (World world : kWorlds) EXPECT_TRUE(Economy(world).IsUnlocked());

    Prefs::SetInt("IsMonthlySubscriptionActive", 0);
    // With the subscription over, the worlds close again, which shows that it did not write a
    // lasting unlock.
    for (World world : kWorlds) EXPECT_EQ(Economy(world).IsUnlocked(), world == World::Earth);

    Economy(World::Mars).Unlock();
    // Mars and Mars2 open together, while Earth2 has an unlock of its own.
    EXPECT_TRUE(Economy(World::Mars2).IsUnlocked());
    EXPECT_FALSE(Economy(World::Earth2).IsUnlocked());
}

TEST_F(StateRules, TimeAwayIsPaidUpToItsCap) {
    // Production is 10 and the offline share 0.1, so one energy is paid per second and the amounts
    // can be read as seconds. The cap counts whole minutes: 1.99 hours are 119.4 minutes, so 119
    // are paid, which is 7140. Three minutes exactly are still too short to show, and one second
    // more is enough.
    const struct {
        TimeSpan away;
        float capHours;
        bool uncapped;
        float energy;
        bool isShown;
    } cases[] = {
        {{2, 0, 0}, 1, false, 3600, true},     {{2, 0, 0}, 1.5f, false, 5400, true},
        {{3, 0, 0}, 1.99f, false, 7140, true}, {{30, 0, 0}, 1, true, 108000, true},
        {{0, 3, 0}, 1, false, 180, false},     {{0, 3, 1}, 1, false, 181, true},
    };
    for (const auto& [away, capHours, uncapped, energy, isShown] : cases) {
        const OfflinePayout payout = PayoutFor(away, 10, {capHours, 0.1f}, uncapped);
        EXPECT_FLOAT_EQ(payout.energy, energy);
        EXPECT_EQ(payout.IsWorthShowing(), isShown) << away.ToString();
    }
}

TEST_F(StateRules, QuoteLinksComeFromTheSettings) {
    TypeRegistry::Current().Add<LinkSettings>();
    EXPECT_THAT(RemoteParameters::QuotesLink(World::Earth, 1),
                MatchesRegex(R"(https://.*/v0/b/.*/o/French_quotes\.txt\?alt=media&token=[-0-9a-f]{36})"));
    // The two Mars worlds use one link whatever the language, here 0 and 10.
    EXPECT_EQ(RemoteParameters::QuotesLink(World::Mars, 0), RemoteParameters::QuotesLink(World::Mars2, 10));
    // One below the first language and one above 10, the highest used here; both fall back to
    // language 0.
    for (const int unknown : {-1, 11}) {
        EXPECT_EQ(RemoteParameters::QuotesLink(World::Earth, unknown), RemoteParameters::QuotesLink(World::Earth, 0));
    }
}

TEST_F(StateRules, AnUnreadableLegacyArrayIsEmpty) {
    EXPECT_THAT(JsonHelper::getJsonArray(R"({"array":["a","b","c"]})"), ElementsAre("a", "b", "c"));
    // Nothing at all, text that is not JSON, JSON that is not an object, and an object whose array
    // is a number.
    for (const char* text : {"", "garbage", "[1]", R"({"array":7})"})
        EXPECT_THAT(JsonHelper::getJsonArray(text), IsEmpty());
}

TEST_F(StateRules, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> seen;
    // Three items have six orders. With a fair shuffle the chance that 200 tries miss one of them
    // is far below one in a trillion, so a failure points to the shuffle and not to bad luck.
    for (int i = 0; i < 200; ++i) {
        std::vector<int> items = {1, 2, 3};
        seen.insert(IListExtensions::Shuffle(items));
    }
    EXPECT_EQ(seen.size(), 6u);
}

// A type of the test's own, so no other code can have created or looked up its instance before.
struct Lighthouse : Singleton<Lighthouse> {};

TEST_F(StateRules, ASingletonIsFoundAgainOnceItIsGone) {
    // An empty answer must not be remembered, or the instances added next would not be found.
    EXPECT_FALSE(Lighthouse::Instance());
    const auto first = Scene::Add("First")->Add<Lighthouse>();
    const auto second = Scene::Add("Second")->Add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), first);
    EXPECT_EQ(Lighthouse::Instance(), first);
    // Two instances exist and Instance was called twice, but a single error is logged, so the
    // second call does not complain again.
    EXPECT_THAT(Logged(LogKind::Error), ElementsAre(StartsWith("[Singleton]")));

    first->GetNode()->Destroy();
    // Lets the destruction take effect, after which the lookup must drop the dead instance and
    // find the one that is left.
    Step();
    EXPECT_EQ(Lighthouse::Instance(), second);
}

}  // namespace
