/*
 * Buys upgrades through the real lists on Earth, with energy, gems or a watched video, and checks
 * the price paid and the boost gained. A test opens Earth with the elements it needs, funds the
 * wallet and opens a list under the upgrades tab, in that order. The boost of an element is kept
 * in Prefs as a factor, and research tiers also save their timers there, so Reopen shows what
 * survives a restart.
 */
#include "game/upgrades/cards/Upgrade.h"
#include "game/upgrades/research/EarthUpgradesNew2.h"
#include "tests/game/elements/EarthTest.h"

namespace game {
namespace {

using engine::Prefs;

class UpgradesTest : public EarthTest {
protected:
    void OpenList(const std::string& list) {
        Tap("UpgradesTab");
        Tap(list);
        Step(2);
    }
    // Nothing is stored before the first boost, and a missing key reads as 1, the neutral factor.
    static float Factor(const std::string& name) { return Prefs::GetFloat("EnergyBoostMultiplier_" + name, 1); }
    bool Sent(const std::string& event) const { return std::ranges::count(Events(), event) > 0; }
};

TEST_F(UpgradesTest, AnElementCardIsBoughtOnceAndAFreeOneForAVideo) {
    Open({{"Water", 10}, {"Soil", 4}});
    const float gain = Earth()->OfflineUpgrades[3]->Multiplier;
    // Gives the price and no more, so that the energy left after the purchase shows that it was
    // charged.
    Fund(Earth()->OfflineUpgrades[3]->CostOfUpgrade, 1);
    OpenList("ShowBoosts");
    const float production = Wallet().Production;
    TapInList("WaterCard/Button");
    // Ten units each gain their own boost times the card's multiplier. The factor for water thus
    // goes from 1 to 1 + gain, which is what is found after Reopen.
    EXPECT_FLOAT_EQ(Wallet().Production, production + Earth()->Elements[0]->EnergyBoost * 10 * gain);
    EXPECT_LT(Wallet().Energy, 100);

    ScrollTo("SoilCard/WatchButton");
    EXPECT_TRUE(Shows("50% More Energy Boost from Soil"));
    TapInList("SoilCard/WatchButton");
    FinishVideo();
    EXPECT_EQ(Factor("Soil"), 1.5f);

    Reopen();
    OpenList("ShowBoosts");
    EXPECT_FALSE(Shows("from Water"));
    EXPECT_EQ(Factor("Water"), 1 + gain);
}

TEST_F(UpgradesTest, RepeatableCardsGrowInPriceAndTheTapCardCloses) {
    Open();
    Earth()->OfflineUpgrades[0]->CostOfUpgrade = 100;
    Earth()->OfflineUpgrades[0]->Multiplier = 0.5f;
    Fund(1e6f, 1);
    OpenList("ShowBoosts");
    Tap("CapacityUpgrade/Button");
    Wait(1);
    // The multiplier of 0.5 lifts the capacity by half, to 15%, and the next purchase costs 180
    // instead of 100.
    EXPECT_TRUE(Shows("Current offline capacity : 15%"));
    EXPECT_EQ(TextOf("CapacityUpgrade/Button/Cost"), "180");

    const float step = Earth()->OfflineUpgrades[2]->Multiplier;
    Wallet().TapEnergy = 10'000'000;
    Tap("TapUpgrade/WatchButton");
    FinishVideo();
    Wait(1);
    // A video gives half of the step that a purchase gives, and the offer is gone afterwards.
    EXPECT_FLOAT_EQ(Wallet().TapEnergy, 10'000'000 * (1 + step / 2));
    EXPECT_FALSE(CanReach("TapUpgrade/WatchButton"));

    // Close enough to the limit for one more purchase to reach it and shut the card.
    Wallet().TapEnergy = 999'000'000;
    Tap("TapUpgrade/Button");
    EXPECT_EQ(TextOf("TapUpgrade/TextMax"), "MAXED");
    EXPECT_FALSE(CanReach("TapUpgrade/Button"));
}

TEST_F(UpgradesTest, AGemTierBoostsAtOnceIsPaidOnceAndResumesAfterARestart) {
    Prefs::SetInt("PremiumCurrency", 100);
    // A save with an empty timer list and a number where a list belongs. It must not keep the
    // first tier from starting.
    Prefs::SetString("EarthUpgrade_Plateaus", R"({"tmpTimer":[],"isCompleted":7})");
    Open({{"Land", 50}, {"Plateaus", 10}});
    const ResearchRow& row = Earth()->Upgrades2->EarthUpgradesPreservationElement2[1];
    const int left = 100 - static_cast<int>(row.CostOfUpgrades[0]);
    OpenList("ShowPreservation");
    TapInList("PlateausResearch/Header/Button");
    EXPECT_EQ(TextOf("PlateausResearch/CatagoryParent/Tier1/TimerParent/Timer"), "01:39");
    EXPECT_EQ(row.GetFinishNowGemCost(0), 4);
    // A second tap on the same button while the tier runs. The balance below shows that the price
    // was taken once.
    Tap("PlateausResearch/Header/Button");
    EXPECT_EQ(Gems::Balance(), left);
    EXPECT_EQ(Factor("Plateaus"), 1.25f);

    Reopen();
    // The timer stood at about 99 seconds before Reopen, so 80 more do not end it. Finishing early
    // now costs 2 gems, where it cost 4 at the start.
    Wait(80);
    EXPECT_EQ(Prefs::GetInt("EarthUpgradesDone_Plateaus", 0), 0);
    OpenList("ShowPreservation");
    TapInList("PlateausResearch/CatagoryParent/Tier1/FinishNow");
    Wait(1.1);
    EXPECT_EQ(Prefs::GetInt("EarthUpgradesDone_Plateaus", 0), 1);
    EXPECT_EQ(Gems::Balance(), left - 2);
}

TEST_F(UpgradesTest, ThePopupShortensAnEnergyTierAndARefusedStartCostsNoGems) {
    Prefs::SetInt("PremiumCurrency", 100);
    Open({{"Water", 10}});
    Fund(1e6f, 1);
    OpenList("ShowCreation");
    Tap("WaterResearch/Header/Button");
    // The popup is already open when the energy goes, so the start is refused at the moment of
    // delivery. Neither gems nor the factor may change.
    Wallet().Energy = 0;
    Tap("Deliver");
    EXPECT_EQ(Gems::Balance(), 100);
    EXPECT_EQ(Factor("Water"), 1);

    Fund(1e6f, 1);
    Tap("WaterResearch/Header/Button");
    EXPECT_TRUE(Shows("05m 30s") && Shows("-01m 00s"));
    Tap("Shorten");
    FinishVideo();
    // One minute off 05:30 leaves 04:30, and the clock has moved on by a second or two when it is
    // read.
    EXPECT_TRUE(Shows("04:29") || Shows("04:28"));
    EXPECT_TRUE(Sent("research:world_1:creation:water:upgrade_energy_1_watch_video"));
}

TEST_F(UpgradesTest, AFreeTierOffersItsVideoAlsoAfterAPricedOne) {
    Prefs::SetInt("IsTimer_Plateaus", 1);
    // The first tier is saved with a timer of 15, which the wait of 16 below lets run out.
    Prefs::SetString("EarthUpgrade_Plateaus", R"({"tmpTimer":[15]})");
    Open({{"Land", 50}, {"Plateaus", 10}});
    // The second tier becomes free, so its button should offer a video even though the first tier
    // had a price.
    Earth()->Upgrades2->EarthUpgradesPreservationElement2[1].CostOfUpgrades[1] = 0;
    OpenList("ShowPreservation");
    Wait(16);
    ScrollTo("PlateausResearch/Header/WatchButton");
    EXPECT_TRUE(Shows("50% More Energy Boost from Plateaus"));
    TapInList("PlateausResearch/Header/WatchButton");
    FinishVideo();
    EXPECT_EQ(Factor("Plateaus"), 1.5f);
    EXPECT_EQ(Prefs::GetInt("EarthUpgradesDone_Plateaus", 0), 2);
}

}  // namespace
}  // namespace game
