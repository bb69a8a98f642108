/*
 * Feeds ad impressions, purchases and ad shows into the revenue code and reads what it sends to
 * analytics, social and attribution, each of which has its own thresholds and event names. Running
 * totals decide which thresholds have been passed, and they are kept in the preferences, so tests
 * about restarts open these before the start. Remote values steer the trackers and may change
 * while they run. Amounts are chosen to lie just past or between thresholds, so a repeated or
 * skipped event changes the recorded list.
 */
#include "desktop/RegisterTypes.h"
#include "desktop/services/RemoteConfigStandIn.h"
#include "engine/os/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/RegisterTypes.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/legacy/RegisterTypes.h"
#include "sdk/legacy/Sorvik.h"
#include "sdk/revenue/BusinessLogicService.h"
#include "sdk/revenue/EventHistory.h"
#include "sdk/tester/toolkit/ElementFactory.h"
#include "tests/sdk/services/ServicesTest.h"

using namespace Velmora::Advertisements;
using namespace Velmora::BusinessLogic;
using engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

// Does nothing on its own; the tests call its purchase events directly, in place of a real store.
class TestStore : public Velmora::CoreService, public Velmora::InAppPurchases::IInAppPurchasesService {
public:
    static void Describe(engine::TypeBuilder<TestStore>& type) {
        type.Base<CoreService, IInAppPurchasesService>().Attribute(Velmora::RequiredServices<>());
    }
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

namespace {

class RevenueTest : public ServicesTest {
protected:
    // Ad revenue enters as a custom impression that differs in amount and mediation, so the
    // remaining fields can be fixed.
    static void Earn(double revenue, const char* mediation = "LevelPlay") {
        Core::GetService<IBusinessLogicService>()->TrackCustomAdImpression(
            AdImpressionInfo(mediation, "shop", revenue, "net", "rewarded", "unit"));
    }
};

TEST_F(RevenueTest, EachAdThresholdIsReportedOnceEvenAcrossARestart) {
    Prefs::Open();
    StartAndSettle();
    Earn(0.61);
    EXPECT_THAT(
        Calls("analytics logEvent ad_impression "),
        ElementsAre(
            "ad_platform=ironSource ad_source=net ad_format=rewarded ad_unit_name=shop currency=USD value=0.61"));
    // One impression of 0.61 passes several thresholds at once, and each gets its own event.
    // Analytics stops at 0.5, while social also has a step at 0.6.
    EXPECT_THAT(Calls("analytics logEvent ad_revenue_over_"), ElementsAre("0_1", "0_2", "0_3", "0_4", "0_5"));
    EXPECT_THAT(Calls("social logAppEvent ad_revenue_"),
                ElementsAre("0_10_usd", "0_20_usd", "0_30_usd", "0_40_usd", "0_50_usd", "0_60_usd"));
    // The mediation name is translated for the receiver: "LevelPlay" becomes ironSource for
    // analytics and IronSource for attribution.
    EXPECT_THAT(Calls("attribution logAdRevenue "), ElementsAre("net IronSource 0.61 USD ad_unit=rewarded"));
    EXPECT_THAT(Calls("attribution sendEvent"), IsEmpty());

    RestartProcess();
    Prefs::Open();
    StartAndSettle();
    // The saved 0.61 grows to 0.63, which passes no new threshold. If the total began again at
    // zero, the sum checked below would be 0.02. An AdMob impression also adds to the total
    // without sending ad_impression.
    Earn(0.02, "AdMob");
    EXPECT_THAT(Calls("analytics logEvent"), IsEmpty());
    EXPECT_THAT(Calls("social logAppEvent ad_revenue_"), IsEmpty());
    EXPECT_EQ(Prefs::GetString("TRELK_LIFETIME_REVENUE"), "0.63");
}

TEST_F(RevenueTest, RemoteUpdatesReachTheTrackers) {
    Answer(R"({"attribution": {"conversionData": {"af_status": "Non-organic", "media_source": "posters"}}})");
    StartAndSettle();
    // The property is "unknown" until the conversion data names the source.
    EXPECT_THAT(Calls("analytics setUserProperty ad_network="), ElementsAre("unknown", "posters"));
    // Passes 0.1, 0.2 and 0.3 before the update, which gives the three social events counted at
    // the end. Attribution gets none of them, then or later.
    Earn(0.35);

    desktop::RemoteConfigStandIn::Push({{"AF_TRACKING_IMPRESSION", "true"},
                                        {"FB_REVENUE_BLACKLIST", "radio, posters"},
                                        {"AD_REVENUE_DYNAMIC_MMP", "TRUE"},
                                        {"AD_REVENUE_DYNAMIC_THRESHOLD", "0.42"}});
    Step(3);
    // The total goes from 0.35 to 0.45. That passes the fixed threshold 0.4 and the dynamic one of
    // 0.42, so attribution gets two events. The next 0.01 makes 0.46 and repeats neither. Social
    // stays at three, because the source "posters" is now on its blacklist.
    Earn(0.1);
    Earn(0.01);
    EXPECT_THAT(Calls("attribution sendEvent "), ElementsAre("ad_revenue_over_0_4", "ad_revenue_dynamic_mmp"));
    EXPECT_EQ(Calls("social logAppEvent ad_revenue_").size(), 3u);
}

TEST_F(RevenueTest, OnlyNewPurchasesCount) {
    Register<TestStore>();
    // Entries that are not usable amounts are skipped: "abc" is no number, and -1 would otherwise
    // be passed by the first purchase.
    SetRemoteValues(R"("IAP_REVENUE_MMP_THRESHOLD_LIST": "5, abc, -1, 20", "IAP_REVENUE_FB_THRESHOLD_LIST": "4.99")");
    StartAndSettle();
    const auto store = Core::GetService<TestStore>();
    // A restored purchase, a failed one and a subscription reported as an ordinary update must not
    // mark the player as a payer.
    store->PurchaseUpdated({.BaseCost = "50", .Succeeded = true, .IsRestored = true});
    store->PurchaseUpdated({.BaseCost = "50"});
    store->PurchaseUpdated({.BaseCost = "50", .IsSubscription = true, .Succeeded = true});
    EXPECT_FALSE(Prefs::HasKey("ZAVWasPurchaseMade"));

    // 6.99 lies above 5 and below 20, so one attribution threshold is passed, and it also exceeds
    // the 4.99 set for social. The event name spells that amount with three decimals, as 4_990.
    store->PurchaseUpdated({.BaseCost = "6.99", .Succeeded = true});
    EXPECT_THAT(Calls("attribution sendEvent "), ElementsAre("iap_revenue_over_5_mmp"));
    EXPECT_THAT(Calls("social logAppEvent "), ElementsAre("custom_iap_fb_sdk", "iap_revenue_over_4_990_fb"));
    EXPECT_EQ(Prefs::GetInt("ZAVWasPurchaseMade"), 1);

    // Holding the service keeps the object alive after the shutdown, so the renewal would still be
    // counted if the service went on listening to the store. The total has to stay at 6.99.
    const auto ended = Core::GetService<IBusinessLogicService>();
    Core::Deinitialize();
    store->SubscriptionRenewed({.BaseCost = "50", .IsSubscription = true, .Succeeded = true});
    EXPECT_EQ(Prefs::GetString("TRELK_LIFETIME_IAP_REVENUE"), "6.99");
}

TEST_F(RevenueTest, AShowReachesAnalyticsAndTheLegacyEventsWithOneClick) {
    using Tarnwick::Quenlite::Sorvik;
    Register(Velmora::RegisterAdvertisingTypes);
    Register(Velmora::RegisterLegacyTypes);
    Register(desktop::RegisterTypes);
    SetRemoteValues(R"("MEDIATION_CLICK_MMP": "true")");
    StartAndSettle();
    Sorvik::StartSorvik();
    std::vector<std::string> heard;
    Sorvik::VideoCancelEvent->Add([&] { heard.emplace_back("cancel"); });
    Sorvik::VideoFailEvent->Add([&] { heard.emplace_back("fail"); });

    const auto rewarded = Core::GetService<IAdvertisementsService>()->GetRewardedController();
    RewardedAdResult result("shop");
    // Two shows with two clicks each give two click events: further clicks in a show are ignored,
    // and the next show counts afresh.
    for (const bool success : {true, false}) {
        result.WasSuccess = success;
        rewarded->WillShow();
        rewarded->Clicked();
        rewarded->Clicked();
        rewarded->Finished(result);
    }
    EXPECT_THAT(Calls("attribution sendEvent "), ElementsAre("mediation_click", "mediation_click"));
    EXPECT_TRUE(CalledInOrder({"analytics logEvent ad ad_type=rewarded ad_location=shop", "analytics logEvent ad_video",
                               "analytics logEvent ad_fail"}));
    // The show with WasSuccess set raises the cancel event and the other raises the fail event,
    // one event per show.
    EXPECT_THAT(heard, ElementsAre("cancel", "fail"));
}

TEST_F(RevenueTest, AnEventLogShowsTheLatestTwentyEventsAndCountsTheOlderOnes) {
    Velmora::TesterGUI::ElementFactory factory;
    EventHistory history("AdImpressionTracking");
    // The element is built while the history is empty, so the title and entries checked later have
    // to update in place.
    const auto foldout = history.GetVisualElement(factory);
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& label : foldout->Content().FindAll<engine::panels::Label>()) shown.push_back(label->Text());
        return shown;
    };
    EXPECT_EQ(foldout->Text(), "Ad Impression Tracking Event Log");
    EXPECT_THAT(texts(), ElementsAre("Nothing logged yet."));

    for (int event = 1; event <= 25; ++event) history.AddToHistory("event " + std::to_string(event));
    EXPECT_EQ(foldout->Text(), "Ad Impression Tracking Event Log (25)");
    const std::vector<std::string> shown = texts();
    // One label reports the removed entries, and each kept entry has two, its time and its text.
    // Of 25 events, five are removed, so the first text shown is event 6.
    ASSERT_EQ(shown.size(), 1 + 2 * EventHistory::HistoryLength);
    EXPECT_EQ(shown.front(), "(5 earlier entries removed)");
    EXPECT_THAT(shown[1], testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}  : [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(shown[2], "event 6");
    EXPECT_EQ(shown.back(), "event 25");
}

TEST_F(RevenueTest, AHighPerformanceDeviceIsCountedOnceByAnalyticsAndAtEachConfigurationByTheOthers) {
    // The device's own model is the second entry of the list, so the list has to be split and its
    // spaces trimmed before comparing.
    SetRemoteValues(R"("HIGH_PERFORMANCE_DEVICES": "Slate 9, )" + engine::Device::Model() +
                    R"(", "HIGH_PERFORMANCE_APPSFLYER_TRACKING": "true")");
    StartAndSettle();
    // The pushed key does not concern social or attribution, but it configures the trackers again.
    // Both therefore report the device a second time, while analytics remembers that it has done
    // so.
    desktop::RemoteConfigStandIn::Push({{"HIGH_PERFORMANCE_TIKTOK_TRACKING", "false"}});
    Step(3);
    EXPECT_EQ(Calls("analytics logEvent high_performance_device").size(), 1u);
    EXPECT_EQ(Calls("social logAppEvent high_performance_device").size(), 2u);
    EXPECT_EQ(Calls("attribution sendEvent high_performance_device").size(), 2u);

    // Another list of models takes the device off it.
    desktop::RemoteConfigStandIn::Push({{"HIGH_PERFORMANCE_DEVICES", "Slate 9"}});
    Step(3);
    EXPECT_EQ(Calls("social logAppEvent high_performance_device").size(), 2u);
}

TEST_F(RevenueTest, APurchaseAfterTheStatusWasClearedMakesAPayerAgainWithoutRevenue) {
    // An organic status outweighs the media source, so "posters" must not show up as the network.
    Answer(R"({"attribution": {"conversionData": {"af_status": "Organic", "media_source": "posters"}}})");
    Prefs::Open();
    StartAndSettle();
    EXPECT_THAT(Calls("analytics setUserProperty ad_network="), ElementsAre("unknown", "organic"));
    EXPECT_EQ(Prefs::GetString("SORVIK_ad_source"), "organic");

    const auto revenue = Core::GetService<IBusinessLogicService>();
    const auto status = revenue->PurchaseStatus();
    int heard = 0;
    status->PurchaseMade.Add([&] { ++heard; });
    revenue->TrackCustomPurchase(4.99, "USD", "gems");
    // Clearing removes the flag and the time from the preferences, so the next purchase counts as
    // a first one and raises PurchaseMade again. That makes two in all.
    status->ClearPurchaseStatus();
    EXPECT_FALSE(status->WasPurchaseMade());
    EXPECT_FALSE(Prefs::HasKey("ZAVWasPurchaseMade"));
    EXPECT_FALSE(Prefs::HasKey("ZAVLastPurchaseTime"));

    revenue->TrackCustomPurchase(4.99, "USD", "gems");
    EXPECT_TRUE(status->WasPurchaseMade());
    EXPECT_EQ(heard, 2);
    // A custom purchase marks the player as a payer and reaches social, but its 4.99 does not
    // enter the lifetime revenue.
    EXPECT_FALSE(Prefs::HasKey("TRELK_LIFETIME_IAP_REVENUE"));
    EXPECT_THAT(Calls("social logAppEvent custom_iap"), ElementsAre("_fb_sdk", "_fb_sdk"));

    const engine::DateTime madeAt = status->LastPurchaseTime();
    RestartProcess();
    Prefs::Open();
    StartAndSettle();
    const auto kept = Core::GetService<IBusinessLogicService>()->PurchaseStatus();
    EXPECT_TRUE(kept->WasPurchaseMade());
    // Compared as text, so a difference too small for ToString to print does not matter after
    // saving and loading.
    EXPECT_EQ(kept->LastPurchaseTime().ToString(), madeAt.ToString());
}

}  // namespace
