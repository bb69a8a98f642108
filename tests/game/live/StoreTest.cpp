/*
 * Checks the store's purchases, free gems, boosts, ad removals and subscription. A test sets the
 * gem balance in preferences before opening the game, buys through the store's list and compares
 * the balance, timers and flags that result. Longer periods pass with ReturnAfter or Away. In
 * these tests the preference IsAdsRemoved reads 0 while ads are removed and 1 while they are
 * shown.
 */
#include "game/live/store/StoreManager.h"
#include "game/state/DataManager.h"
#include "tests/game/live/LiveTest.h"

using namespace engine;
using namespace game;

namespace {

using StoreTest = LiveTest;

TEST_F(StoreTest, PacksPayWhatTheyShow) {
    Open();
    for (const std::string pack : {"Pack1", "Pack2", "Pack3", "Pack4", "Pack5"}) {
        const int before = Gems::Balance();
        TapInStore(pack + "/Take");
        EXPECT_EQ(DataManager::GetString(Gems::Balance() - before), TextOf(pack + "/Title"));
    }
    const int before = Gems::Balance();
    // The five packs have left gems to spend, so a charge for either index would show in the
    // balance.
    for (const int index : {0, 6}) StoreManager::Instance()->PurchaseEnergy(index);
    EXPECT_EQ(Gems::Balance(), before);
}

TEST_F(StoreTest, FreeGemsComeOnceADayAndThenForThreeVideos) {
    // A stored date that cannot be parsed must not block the first claim.
    Prefs::SetString("DiamondsObtainedForDates", "not a date");
    Open();
    TapInStore("DailyGems/Buttons/Claim");
    Press("Okay");
    for (int video = 0; video < 3; ++video) {
        TapInStore("Buttons/GemsByVideo");
        FinishVideo();
        Press("Okay");
        Wait(3);
    }
    // The daily claim and the three videos bring 3 gems each: 3 + 3 * 3 = 12.
    EXPECT_EQ(Gems::Balance(), 12);
    EXPECT_TRUE(Shows("Next Free Diamonds in 23.59:"));
    EXPECT_FALSE(CanReach("Buttons/GemsByVideo"));

    ReturnAfter(25);
    TapInStore("DailyGems/Buttons/Claim");
    EXPECT_EQ(Gems::Balance(), 15);
    EXPECT_EQ(StoreManager::Instance()->CurrentWatchSFreeDiamondsAvailable, 3);
}

TEST_F(StoreTest, APriceTooHighOffersGemsAndChargesNothing) {
    Prefs::SetInt("PremiumCurrency", 9);
    Open();
    TapInStore("BuySpins");
    EXPECT_EQ(Gems::Balance(), 9);
    Press("NotEnoughGems/Panel/Close");
    // Refusals are counted: the second one has no video offer, the third has it again.
    TapInStore("BuySpins");
    EXPECT_FALSE(CanReach("FreeGems")) << "the video is offered every second time";
    Press("NotEnoughGems/Panel/Close");
    TapInStore("BuySpins");
    Press("FreeGems");
    FinishVideo();
    Press("Packs/Item1/Take");
    // 3 gems come from the video and 30 from the pack. The spins then cost 12, which leaves 30 of
    // 42 and adds 3 spins to the first one.
    EXPECT_EQ(Gems::Balance(), 9 + 3 + 30);

    TapInStore("BuySpins");
    EXPECT_EQ(Gems::Balance(), 30);
    EXPECT_EQ(Spins(), 4);
}

TEST_F(StoreTest, BoostIsFreeOnceAndThenStacks) {
    Prefs::SetInt("PremiumCurrency", 10);
    Open();
    Press("Boosts/Boost");
    Press("FreeBoost");
    Press("Okay");
    FinishVideo();
    EXPECT_NEAR(BoostSeconds(), 60, 2);
    Press("BoostByGems");
    // The gem boost adds 240 seconds to the 60 still running. Time stacks but the factor does not,
    // so the multiplier stays at 2.
    EXPECT_NEAR(BoostSeconds(), 300, 3);
    EXPECT_EQ(Gems::Balance(), 0);
    EXPECT_EQ(Earth()->ExtraEnergyPerSecondMultiplier(), 2);
}

TEST_F(StoreTest, ThreeDayRemovalSkipsVideosAndEndsDespiteAPrestige) {
    Open();
    TapInStore("NoAds/Removals/ThreeDays/Take");
    EXPECT_EQ(Prefs::GetInt("IsAdsRemoved", 1), 0);
    Wait(250);

    const float before = Wallet().Energy;
    // No video is finished here: with ads removed, the reward is paid without one. The second
    // request soon afterwards meets the cooldown and pays nothing, so the balance grows by a
    // single 100,000.
    TapInStore("EnergyByVideo");
    Press("Okay");
    Wait(2);
    TapInStore("EnergyByVideo");
    EXPECT_TRUE(Shows("Ad skip on cooldown for 03:5"));
    EXPECT_NEAR(Wallet().Energy - before, 100'000, 20);

    DataManager::Instance()->ObtainPrestige();
    Wait(10);
    // 48 hours lie within the three days and 96 lie beyond them, so the removal must hold at the
    // first return and be over at the second.
    ReturnAfter(48);
    EXPECT_EQ(Prefs::GetInt("IsAdsRemoved", 1), 0);
    ReturnAfter(48);
    EXPECT_EQ(Prefs::GetInt("IsAdsRemoved", 1), 1);
    EXPECT_EQ(Prefs::GetInt("IsNoAdsForeverIAP", 0), 0);
    // The forever removal must still be on sale, since the three-day one has not set its flag.
    TapInStore("NoAds/Removals/Forever/Take");
}

TEST_F(StoreTest, VipPackOutlastsAnyAbsence) {
    Open();
    TapInStore("TakeVip");
    ReturnAfter(24 * 400);
    EXPECT_EQ(Prefs::GetInt("IsAdsRemoved", 1), 0);
    EXPECT_EQ(Earth()->ExtraEnergyPerSecondMultiplier(), 2);
}

TEST_F(StoreTest, SubscriptionPaysOnceForAnyAbsenceOverADay) {
    Open();
    TapInStore("SeePlans");
    Press("Plans/Monthly");
    EXPECT_EQ(Gems::Balance(), 0);
    EXPECT_EQ(Prefs::GetInt("IsAdsRemoved", 1), 0);
    EXPECT_TRUE(Economy(World::Mars).IsUnlocked());

    ReturnAfter(25);
    EXPECT_EQ(Gems::Balance(), 60);
    ReturnAfter(0);
    EXPECT_EQ(Gems::Balance(), 60);
    // Five days away bring one payment of 60, not five, just as 25 hours did.
    Away(5 * 24 * 3600);
    EXPECT_EQ(Gems::Balance(), 120);
}

}  // namespace
