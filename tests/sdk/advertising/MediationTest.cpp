#include "desktop/ads/PlaceholderAd.h"
#include "desktop/ads/StandInAd.h"
#include "desktop/services/ConsentScreen.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "sdk/advertising/levelplay/LevelPlayConfigNode.h"
#include "tests/sdk/advertising/AdsTest.h"

using namespace testing;
using namespace ads;
using desktop::PlaceholderAd;
using desktop::StandIn;

namespace {

class MediationTest : public AdsTest {
protected:
    // Until all loading and bidding has settled.
    void Start(const std::string& settings = "{}") {
        StandIn::OverrideSettings(settings);
        StartSdk();
        Wait(5);
        Rewarded()->Finished.Add([this](const IRewardedAdResult& result) {
            events.push_back(engine::Format("Finished {0} {1} {2} {3}", result.WasSuccess, result.WasRewarded,
                                            result.Placement, result.ProviderType->Name()));
        });
    }

    static bool IsBannerUp() { return bool(engine::Scene::FindActive("PlaceholderBanner")); }
    // Needs an ad on screen. The time before the close decides the reward: 4.1 seconds earn it,
    // 3.5 do not.
    static void CloseAdAfter(double seconds) {
        Wait(seconds);
        PlaceholderAd::Current()->Close();
        Wait(0.2);
    }

    std::vector<std::string> events;
};

TEST_F(MediationTest, WaitsForTheConsentAnswerAndIsReadySoonAfter) {
    // Replaces the consent that the fixture gives, and must do so before the start.
    desktop::Automation::consent = desktop::ConsentAnswer::Ask;
    StartSdk();
    // However long the question stays open, nothing may be initialized in the meantime.
    Wait(100);
    EXPECT_THAT(Calls("mediation initialize"), IsEmpty());
    EXPECT_THAT(Calls("googleAds"), IsEmpty());

    // Everything is refused: data must not be sold and ads are not personalized, but they still
    // load.
    engine::Scene::Find<desktop::ConsentScreen>()->AnswerAll(false);
    Wait(2);
    EXPECT_TRUE(Rewarded()->IsReady());
    EXPECT_THAT(Calls("mediation initialize"), SizeIs(1));
    EXPECT_THAT(Calls("mediation doNotSell "), ElementsAre("True"));
    EXPECT_THAT(Calls("mediation clearAudience"), IsEmpty());
    EXPECT_THAT(Calls("mediation childDirected"), IsEmpty());
    EXPECT_THAT(Calls("googleAds "), ElementsAre("personalization False", "initialize"));
}

TEST_F(MediationTest, TreatsAUserWhoIsTooYoungAsAChild) {
    Start(R"({"location": {"country": "BR"}, "ageSignal": {"status": "Denied"}})");
    EXPECT_THAT(Calls("mediation childDirected "), ElementsAre("True"));
    // The fixture accepts the consent screen, but for a child False is passed on all the same.
    EXPECT_THAT(Calls("mediation gdprConsent "), ElementsAre("False"));
    EXPECT_TRUE(Rewarded()->IsReady());
}

TEST_F(MediationTest, AVideoHidesTheBannerFreezesTheGameAndPaysOnlyIfWatched) {
    Start();
    Service()->FullscreenAdShown.Add([&](bool isShown) { events.push_back(engine::Concat("Fullscreen ", isShown)); });
    Service()->AdImpression.Add([&](const IAdImpressionInfo& impression) {
        if (impression.AdFormat() == "rewarded") events.push_back(engine::Concat("Earned ", impression.Revenue()));
    });
    Rewarded()->Showing.Add([&] { events.push_back("Showing"); });
    Banner()->Show();
    Wait(0.2);
    ASSERT_TRUE(IsBannerUp());

    Rewarded()->Show();
    // The banner is gone and the game stands still as soon as Show returns, before any step.
    EXPECT_FALSE(IsBannerUp());
    EXPECT_EQ(engine::Time::Scale(), 0);
    CloseAdAfter(4.1);
    EXPECT_THAT(events, ElementsAre("Fullscreen True", "Showing", "Earned 0.002", "Fullscreen False",
                                    "Finished True True default LevelPlayRewardedProvider"));
    EXPECT_TRUE(IsBannerUp());
    EXPECT_EQ(engine::Time::Scale(), 1);

    Rewarded()->Show();
    // Closed too early: the show still counts as a success, but without a reward.
    CloseAdAfter(3.5);
    EXPECT_EQ(events.back(), "Finished True False default LevelPlayRewardedProvider");
}

TEST_F(MediationTest, BidsTheWeakerUnitUpThenDownUntilItFillsAndShowsTheBest) {
    Start();
    // The best ad earns 0.002 an impression, which is 2 per thousand. The floors after the first
    // are 120 percent of that, twice, then 80, 60 and 40 percent, where the unit fills.
    EXPECT_THAT(Calls("mediation load rewarded-b floor="), ElementsAre("0", "2.4", "2.4", "1.6", "1.2", "0.8"));
    // The unit that already holds the best ad is not loaded again.
    EXPECT_THAT(Calls("mediation load rewarded-a"), SizeIs(1));
    Rewarded()->Show();
    EXPECT_THAT(Calls("analytics logEvent ad_bid_revenue_rewarded"), ElementsAre(" value=0.002"));
}

TEST_F(MediationTest, RemoteValuesAddUnitsAndSwitchBiddingOff) {
    // The blanks around the remote ids are cut off, and rewarded-a, which is there already, is not
    // loaded twice.
    Start(R"({"remoteConfig": {"values": {"REWARDED_ADUNIT_IDS": " rewarded-c ,rewarded-a",
                                          "DISABLED_BID_FLOOR_MECHANISM_REWARDED": "true",
                                          "INCREASE_BID_FLOOR_INTERSTITIAL": "50"}}})");
    EXPECT_THAT(Calls("mediation load rewarded-"), UnorderedElementsAre("a floor=0", "b floor=0", "c floor=0"));
    // Only the rewarded units stop bidding. Here 2.25 is 1.5 raised by the remote 50 percent, and
    // 0.75 is half of 1.5.
    EXPECT_THAT(Calls("mediation load interstitial-b floor="), ElementsAre("0", "2.25", "2.25", "0.75"));
}

TEST_F(MediationTest, ARetryDuringAShowLeavesTheAdOnScreenAlone) {
    // The second show is of the cheaper ad, which a retry would pick first when the other fails to reload.
    Start(R"({"mediation": {"loadSeconds": 1}})");
    Wait(3);
    Rewarded()->Show();
    CloseAdAfter(0.1);
    // With no fills the unit has to retry while the second ad is on screen, and that show must
    // still end once, with its reward.
    StandIn::OverrideSettings(R"({"mediation": {"fills": false}})");
    Rewarded()->Show();
    CloseAdAfter(4.1);
    EXPECT_THAT(events, ElementsAre(StartsWith("Finished True False"), StartsWith("Finished True True")));
    EXPECT_FALSE(Rewarded()->IsShowing());

    StandIn::OverrideSettings(R"({"mediation": {"fills": true}})");
    // Once ads fill again, the unit must recover by itself.
    Wait(3);
    EXPECT_TRUE(Rewarded()->IsReady());
}

TEST_F(MediationTest, ABannerCountsAClickOnceRefreshesAndComesBackAfterItsDestruction) {
    Start();
    int clicks = 0, impressions = 0;
    Banner()->Clicked.Add([&] { ++clicks; });
    Service()->AdImpression.Add([&](const IAdImpressionInfo&) { ++impressions; });
    Banner()->Show();
    // Long enough for one refresh, which makes the second impression.
    Wait(26);
    // The click comes after the refresh, so a handler added again for the new ad would count it
    // twice.
    engine::Scene::Find<desktop::PlaceholderBanner>()->Clicked();
    Wait(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(impressions, 2);

    Banner()->Destroy();
    EXPECT_FALSE(IsBannerUp());
    EXPECT_FALSE(Banner()->IsReady());
    Banner()->Show();
    Wait(1);
    EXPECT_TRUE(IsBannerUp());

    // A fullscreen ad brings back only a banner that it has hidden itself, not one that the game
    // had put away.
    Banner()->Hide();
    Rewarded()->Show();
    CloseAdAfter(0.1);
    EXPECT_FALSE(IsBannerUp());
}

TEST_F(MediationTest, TheConfigurationSplitsUnitIdsAndPicksTheSegmentOfAPrice) {
    using namespace ads::LevelPlay;
    LevelPlayConfigNode node;
    node.adUnitsConfiguration.rewardedIds = " r1 , r2,, r3";
    // Blanks are trimmed, but the gap between two commas keeps its place, so the list gives four
    // ids.
    EXPECT_THAT(node.GetAdUnitIds(AdFormat::Rewarded), ElementsAre("r1", "r2", "", "r3"));
    EXPECT_THAT(node.GetAdUnitIds(AdFormat::Banner), ElementsAre(""));

    // Put in the wrong order on purpose: Validate has to bring the highest segment to the front
    // again.
    std::ranges::reverse(node.dynamicSegments);
    node.Validate();
    EXPECT_EQ(node.dynamicSegments.front().segmentName, "HighestValuable");
    for (const auto& [ecpm, segment] : {std::pair<double, std::string>{100, "HigherValuable"},
                                        {0, "LowestValuable"},
                                        {300, "HighestValuable"},
                                        {301, ""}}) {
        // The upper end belongs to a segment: 300 is still the highest, while 301 is beyond them
        // all and gives null.
        const DynamicSegment* found = node.FindSegment(ecpm);
        EXPECT_EQ(found ? found->segmentName : "", segment) << ecpm;
    }
}

}  // namespace
