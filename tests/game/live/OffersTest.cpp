/*
 * Checks when the limited offer and the starter pack open, what they pay and when they go away.
 * Hours pass through ReturnAfter, which restarts the game at a later time, so the waiting periods
 * must survive a restart.
 */
#include "tests/game/live/LiveTest.h"

using namespace engine;
using namespace game;

namespace {

using OffersTest = LiveTest;

TEST_F(OffersTest, LimitedOfferOpensAfterHalfADayAndADayAfterItIsTaken) {
    Prefs::SetInt("CurrentSelectedOffer", 0);
    Open();
    ReturnAfter(11.9);
    EXPECT_FALSE(CanReach("Offers/LimitedOffer"));
    // 11.9 and 0.1 hours add up to the 12 that open the offer; after it is taken, 23.9 and 0.1
    // make up the full day.
    ReturnAfter(0.1);
    Press("Offers/LimitedOffer");
    Wallet().Production = 10;
    const float before = Wallet().Energy;
    Press("TakeOffer");
    EXPECT_EQ(Gems::Balance(), 40);
    EXPECT_EQ(Spins(), 1 + 5);
    // With production set to 10, the 5000 energy is worth 500 seconds of production.
    EXPECT_NEAR(Wallet().Energy - before, 5000, 10);
    EXPECT_FALSE(FindNode("Offers/LimitedOffer")->Active()) << "it could be taken again before the next tick";

    ReturnAfter(23.9);
    EXPECT_FALSE(CanReach("Offers/LimitedOffer"));
    ReturnAfter(0.1);
    Press("Offers/LimitedOffer");
    // The offer screen is left open during the 13 hours, so the return has to close it.
    Away(13 * 3600);
    CollectTimeAway();
    EXPECT_FALSE(FindNode("LimitedOfferScreen")->Active()) << "the window has closed";
}

TEST_F(OffersTest, StarterPackOpensOnceAndFillsOnlyTheRoomLeft) {
    Prefs::SetInt("IsStarterPackEarthShown", 0);
    Prefs::SetFloat("TimeSinceStart", 190);
    // Water begins at 2000, so the pack can fill it only up to its limit, while land and soil
    // receive their full 500 and 200.
    Open({{"Water", 2000}});
    EXPECT_FALSE(CanReach("EarthPack/Take"));
    WaitFor("EarthPack/Take", 12);
    EXPECT_EQ(Prefs::GetFloat("TimeSinceStart", 0), 201);
    Press("EarthPack/Take");
    EXPECT_EQ(Owned("Water"), Earth()->Elements[GameManager::kWater]->Limit());
    EXPECT_EQ(Owned("Land"), 500);
    EXPECT_EQ(Owned("Soil"), 200);
    EXPECT_FALSE(Earth()->isWorldPopupActive);
    Wait(3);
    EXPECT_FALSE(FindNode("StarterPacks")->Active());
}

}  // namespace
