#include "desktop/ads/PlaceholderAd.h"
#include "desktop/services/StandIn.h"
#include "engine/core/FormatError.h"
#include "engine/ui/RectTransform.h"
#include "game/live/ads/RemoteValues.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/store/StoreManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/BannerStrip.h"
#include "game/state/DVR.h"
#include "tests/game/live/LiveTest.h"

using namespace testing;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using namespace game;
using desktop::StandIn;
using engine::Prefs;

namespace {

class GameAdsTest : public LiveTest {
protected:
    static float MusicVolume() { return SoundManager::Instance()->MusicSource->Volume(); }
    std::vector<std::string> EventsLike(std::string_view start) {
        std::vector<std::string> events = Events();
        std::erase_if(events, [&](const std::string& name) { return !name.starts_with(start); });
        return events;
    }
    // The overlay opens on a drag around the edge of the screen that ends where it began.
    void OpenOverlay() { Drag({{60, 1220}, {660, 1220}, {660, 60}, {60, 60}, {60, 1220}}); }
    void TapInOverlay(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) TapInList(text);
    }
};

// Three requests in turn: one abandoned, one that fails to show, one watched to its end. Only the
// last pays 100,000 and logs events, but the watched counter reaches 3 because it counts requests.
// Music must return to 0.6 after each of them, or a failed video would leave the game silent.
TEST_F(GameAdsTest, OnlyAVideoWatchedToItsEndPays) {
    Open();
    const float before = Wallet().Energy;

    TapInStore("EnergyByVideo");
    Wait(1);
    AbandonVideo();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);

    StandIn::OverrideSettings(R"({"mediation": {"shows": false}})");
    Wait(4);
    TapInStore("EnergyByVideo");
    Wait(1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    // The margin of 50 leaves room for what production earns during the waits.
    EXPECT_NEAR(Wallet().Energy - before, 0, 50);
    EXPECT_THAT(EventsLike("rv_"), IsEmpty());

    StandIn::OverrideSettings(R"({"mediation": {"shows": true}})");
    Wait(4);
    TapInStore("EnergyByVideo");
    EXPECT_EQ(MusicVolume(), 0);
    FinishVideo();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    EXPECT_NEAR(Wallet().Energy - before, 100'000, 50);
    EXPECT_THAT(EventsLike("rv_"), ElementsAre("rv_watch", "rv_StoreEnergy"));
    EXPECT_EQ(Prefs::GetInt("RewardedVideosWatched"), 3);
}

// The second request passes no failure callback. If anything of the first were kept, abandoning
// the second would run the old one and append "first failed".
TEST_F(GameAdsTest, ANewVideoRequestReplacesTheWholeOfTheLastOne) {
    Open();
    std::string ran;
    WatchVideo("first", [&] { ran += "first "; }, [&] { ran += "first failed "; });
    FinishVideo();
    // The finished request is still remembered for half a second, and a video that cannot be skipped comes at once.
    ShowVideo("second", [&] { ran += "second"; });
    // The second video may not have opened, so it is abandoned only if one is on screen; either
    // way nothing more may run.
    if (desktop::PlaceholderAd::Current()) AbandonVideo();
    EXPECT_EQ(ran, "first ");
}

TEST_F(GameAdsTest, TheCoffeeBreakShowsAnInterstitialAndThenOffersToRemoveAds) {
    Open();
    // Just short of the break, so an interstitial that comes too early fails the test.
    Wait(290);
    EXPECT_FALSE(CanReach("PlaceholderAd/Close"));
    WaitFor("PlaceholderAd/Close");
    FinishVideo();
    EXPECT_THAT(Events(), IsSupersetOf({"is_watch", "interstitial_Gameplay"}));
    EXPECT_TRUE(StoreManager::Instance()->NoAdsScreenObj->ActiveInHierarchy());
}

TEST_F(GameAdsTest, ALevelCollectedForFreeIsFollowedByAnInterstitial) {
    // Time already played is written before Open, so the level is soon ready to collect.
    Prefs::SetFloat("world1elapsedTime", 25);
    Open();
    WaitFor("LevelUpButton");
    Press("LevelUpButton");
    Wait(2);
    Tap("ForFree");
    FinishVideo();
    EXPECT_THAT(Events(), IsSupersetOf({"InterstitialShown:levelup", "interstitial_general_is"}));
}

TEST_F(GameAdsTest, AFailedInterstitialCountsForNothing) {
    Open();
    StandIn::OverrideSettings(R"({"mediation": {"shows": false}})");
    SorvikManager::Instance()->GetInterstitalAd();
    Wait(1);
    // The log line proves that a show was attempted; without it the missing events would prove
    // nothing.
    EXPECT_TRUE(WasLogged("OnAdShowFailed"));
    EXPECT_THAT(Events(), AllOf(Not(Contains("is_watch")), Not(Contains("interstitial_Gameplay"))));
}

TEST_F(GameAdsTest, TheBannerTakesAStripOfItsOwnUntilAdsAreRemoved) {
    Open();
    // Measured before the banner arrives, as the place the tabs must return to once ads are
    // removed.
    const float tabs = Look().Locate("CreationTab").y;
    WaitFor("PlaceholderBanner/Strip");
    EXPECT_NEAR(Look().Locate("CreationTab").y, tabs + 64, 1);

    StoreManager::Instance()->ShowNoAdsScreenObj();
    Press("ThreeDays/Take");
    Wait(30);
    EXPECT_FALSE(Shows("Sample ad"));
    EXPECT_NEAR(Look().Locate("CreationTab").y, tabs, 1);
}

// The bottom edge of a screen's body equals the strip height while the banner is there and 0
// afterwards. This must hold for a screen that was closed when the banner came, one that is open
// during the removal, and one opened later.
TEST_F(GameAdsTest, ScreensGiveTheBannerStripBackOnceAdsAreRemoved) {
    const auto floor = [this](const std::string& screen) {
        return engine::RectTransform::Of(FindNode(screen + "/Body"))->CanvasRect().min.y;
    };
    Open();
    WaitFor("PlaceholderBanner/Strip");
    Press("Controls/Store");
    EXPECT_EQ(floor("StoreScreen"), BannerStrip::kHeight) << "a screen closed when the banner came";
    TapInStore("NoAds/Removals/Forever/Take");
    EXPECT_FALSE(CanReach("PlaceholderBanner/Strip"));
    EXPECT_EQ(floor("StoreScreen"), 0);
    Press("StoreScreen/Header/Close");
    Press("Controls/Boosts/TimeTravel");
    EXPECT_EQ(floor("TimeTravel"), 0) << "a screen opened after the removal";

    // Sets the strip by hand, to show that a screen already open moves for it as well.
    BannerStrip::SetOccupied(true);
    EXPECT_EQ(floor("TimeTravel"), BannerStrip::kHeight);
}

// Text is trimmed and case is ignored, so " TRUE " counts as true. "abc" is no number and leaves
// the default of 240, and "0" is no bool, so that switch stays on.
TEST_F(GameAdsTest, RemoteValuesTuneTheGameAndUnreadableOnesDoNot) {
    StandIn::OverrideSettings(R"({"remoteConfig": {"values": {"is_display_default_time": "600", "ios_review": " TRUE ",
                                  "rv_noadsforever_time": "abc", "no_touch_ad_active": "0"}}})");
    // Capturing starts before Open because the parse error is printed during launch.
    CaptureStdout();
    Open();
    EXPECT_THAT(GetCapturedStdout(), HasSubstr("Parse Error: "));
    EXPECT_EQ(*DVR::IS_DISPLAY_DEFAULT_TIME, 600);
    EXPECT_EQ(*DVR::NOADSFOREVER_TIME, 240);
    EXPECT_TRUE(SorvikManager::Instance()->ios_review_active);
    EXPECT_TRUE(SorvikManager::Instance()->notouch_ad_active);
}

TEST_F(GameAdsTest, TheTesterPlaysAVideoOverTheOverlay) {
    Open();
    OpenOverlay();
    TapInOverlay({"Advertisements Tester", "Rewarded Ready", "Show()"});
    FinishVideo();
    // The count is part of the button's text, so the tap succeeds only if exactly two entries were
    // logged.
    TapInOverlay({"Logs (2)"});
    EXPECT_TRUE(Shows("WasRewarded:True"));
}

// An empty value counts as absent and gives the default. The defaults for the bools are chosen so
// that a wrong reading shows: "1" read as true would differ from the default of false.
TEST(RemoteValuesTest, AnEmptyOrUnreadableValueGivesTheDefault) {
    const RemoteValues values(
        {{"whole", " 42 "}, {"word", "abc"}, {"empty", ""}, {"shout", " FALSE "}, {"one", "1"}, {"text", "hi"}});
    EXPECT_EQ(values.GetIntData("whole", 7), 42);
    EXPECT_EQ(values.GetIntData("word", 7), 7);
    EXPECT_EQ(values.GetIntData("empty", 7), 7);
    EXPECT_EQ(values.GetIntData("absent", 7), 7);
    EXPECT_FALSE(values.GetBoolData("shout", true));
    EXPECT_FALSE(values.GetBoolData("one", false)) << "a number is no bool";
    EXPECT_EQ(values.GetStringData("text", "x"), "hi");
    EXPECT_EQ(values.GetStringData("empty", "x"), "x");
    EXPECT_EQ(values.GetValueForKey("absent"), "");
}

// The array form leaves a comma at the end and the list form does not, so their results are not
// interchangeable. When splitting, one unreadable part throws for the whole list, where GetIntData
// would fall back to a default.
TEST(RemoteValuesTest, ListsJoinAndSplitAtCommas) {
    EXPECT_EQ(RemoteValues::ConvertStringArrayToString({"a", "b"}), "a,b,");
    EXPECT_EQ(RemoteValues::ConvertStringListToString({1, 2}), "1,2");
    EXPECT_THAT(RemoteValues::GetUtilitiesValues("3,-4,5"), ElementsAre(3, -4, 5));
    EXPECT_THROW(RemoteValues::GetUtilitiesValues("3,x"), engine::FormatError);
}

}  // namespace
