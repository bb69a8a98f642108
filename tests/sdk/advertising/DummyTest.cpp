/*
 * Runs the SDK with its dummy ads and follows their canvases through loading, showing and closing,
 * mostly by the clock. A dummy takes about 2 seconds to load, appears a moment after it is asked
 * for and is gone some 4 seconds later, and the waits in these tests are built from those times.
 * Conditions kept in preferences are written before the start.
 */
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "sdk/advertising/appopen/AppOpenAdsService.h"
#include "sdk/advertising/dummy/DummyProviders.h"
#include "tests/sdk/advertising/AdsTest.h"

using namespace testing;
using namespace ads;
using engine::Prefs;

namespace {

class DummyTest : public AdsTest {
protected:
    DummyTest() {
        Configure(
            R"({"AdvertisementsConfigNode": {"useDummyProvidersOnDevice": true, "mediationProviderSource": ""}})");
    }

    static auto AppOpenAds() { return Core::GetService<AppOpen::AppOpenAdsService>(); }
    static bool IsUp(const std::string& kind) { return bool(engine::Scene::FindActive("Canvas Dummy Ad " + kind)); }
    static bool AppOpenAdShows() {
        // Each call takes 0.3 seconds, since the canvas appears with a delay, and an ad that shows
        // is left on screen. Later waits have to allow for both.
        AppOpenAds()->ShowAdIfConditionsAreMet();
        Wait(0.3);
        return IsUp("IAppOpenAdResult");
    }
};

TEST_F(DummyTest, AnInterstitialLoadsShowsAndClosesOnTime) {
    StartSdk();
    const auto unit = Service()->GetInterstitialController();
    const IAdProvider& dummy = *unit->Providers().front();
    int finishes = 0;
    // Counted on the provider itself, so a second close of the same ad would be noticed.
    unit->Providers().front()->StateChanged.Add([&](AdState state) { finishes += state == AdState::Finished; });
    Wait(1.9);
    EXPECT_FALSE(dummy.IsReady());
    Wait(0.2);
    EXPECT_TRUE(dummy.IsReady());

    unit->Show();
    // The waits add up: nothing at 0.15 seconds, up at 0.25 and still at 4.1, gone at 4.3.
    for (const auto& [seconds, isUp] : {std::pair{0.15, false}, {0.1, true}, {3.85, true}, {0.2, false}}) {
        Wait(seconds);
        EXPECT_EQ(IsUp("IInterstitialAdResult"), isUp) << seconds;
    }
    // Long enough for the next ad to load, which takes 2 seconds, and for a stray second finish to
    // turn up.
    Wait(3.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(dummy.IsReady());
}

TEST_F(DummyTest, AFailedShowIsNotRewarded) {
    StartSdk();
    Wait(2.1);
    std::vector<bool> rewards;
    Rewarded()->Finished.Add([&](const IRewardedAdResult& result) { rewards.push_back(result.WasRewarded); });
    // The failure comes first, so the reward that follows also shows that the unit recovers from
    // it.
    for (const bool fails : {true, false}) {
        ProviderOf<Dummy::DummyProviderBase>(Rewarded()).SetShowWillFail(fails);
        Rewarded()->Show();
        Wait(5);
    }
    EXPECT_THAT(rewards, ElementsAre(false, true));
}

TEST_F(DummyTest, ABannerThatIsHiddenDuringItsDelayStaysAway) {
    StartSdk();
    int shows = 0;
    Banner()->Showing.Add([&] { ++shows; });
    Banner()->Show();
    Banner()->Hide();
    // Longer than the delay, so a show that Hide had not cancelled would have been counted by now.
    Wait(1);
    EXPECT_EQ(Banner()->State(), AdState::Default);
    Banner()->Show();
    Wait(1);
    EXPECT_EQ(shows, 1);
}

TEST_F(DummyTest, AppOpenAdsKeepTheirDistanceFromEachOtherAndFromVideos) {
    // Neither text is a date, and yet the first ad must show.
    Prefs::SetString("AppOpenInitialLaunchDate", "yesterday");
    Prefs::SetString("LastAppOpenAdShowTime", "never");
    StartSdk();
    Wait(2.1);
    ASSERT_TRUE(AppOpenAdShows());
    // Four seconds for the ad to close and ten more. The second request comes 14.3 seconds after
    // the first and is refused, the third comes after 25.6 and is granted.
    Wait(4 + 10);
    EXPECT_FALSE(AppOpenAdShows());
    Wait(11);
    EXPECT_TRUE(AppOpenAdShows());

    // Takes the last app open ad out of the picture, so that only the video can stand in the way.
    Wait(30);
    Rewarded()->Show();
    EXPECT_FALSE(AppOpenAdShows());
    Wait(4 + 5);
    EXPECT_FALSE(AppOpenAdShows());
    // Lifts the distance to the video, which ended only about five seconds ago.
    AppOpenAds()->ResetConditions();
    EXPECT_TRUE(AppOpenAdShows());
}

TEST_F(DummyTest, AnAppOpenStandInSaysSoInItsPlacement) {
    Prefs::SetString("AppOpenInitialLaunchDate", "yesterday");
    Prefs::SetString("LastAppOpenAdShowTime", "never");
    StartSdk();
    Wait(2.1);
    std::vector<std::string> placements;
    AppOpenAds()->Controller()->Finished.Add(
        [&](const IAppOpenAdResult& result) { placements.push_back(result.Placement); });
    ASSERT_TRUE(AppOpenAdShows());
    Wait(5);
    EXPECT_THAT(placements, ElementsAre(StartsWith("dummyAppOpen ")));
}

TEST_F(DummyTest, AColdLaunchShowsAnAppOpenAdUnlessItIsSwitchedOffRemotely) {
    Configure(R"({"AppOpenAdsConfigNode": {"configuration": {"showAutomaticallyOnColdLaunch": true}}})");
    StartSdk();
    Wait(2.5);
    EXPECT_TRUE(IsUp("IAppOpenAdResult"));

    RestartProcess();
    // The fixture's constructor does not run again after a restart, so consent has to be given
    // again. Types and configuration are kept by SdkTest.
    desktop::Automation::consent = desktop::ConsentAnswer::Accept;
    desktop::StandIn::OverrideSettings(R"({"remoteConfig": {"values": {"app_open_ads_enable_switch": "FALSE"}}})");
    StartSdk();
    Wait(2.5);
    EXPECT_FALSE(IsUp("IAppOpenAdResult"));
    // The remote value has also been written to the preferences under its own key.
    EXPECT_EQ(Prefs::GetString("app_open_ads_enable_switch"), "FALSE");
}

}  // namespace
