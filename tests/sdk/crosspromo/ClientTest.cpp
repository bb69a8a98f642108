/*
 * Runs the cross promotion client end to end against a loopback server. A test registers replies
 * by path, starts the SDK or hands entries straight to a unit's controller, lets engine time pass,
 * and then looks at the requests that arrived, the calls made to a store and the links that were
 * opened. The server keeps its requests for the length of a test, so expected counts are running
 * totals, written as sums such as 1 + 12 + 1. The last test parses a web page and needs neither
 * server nor SDK.
 */
#include <future>

#include "desktop/crosspromo/CrossPromoStandIns.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/async/ThreadPool.h"
#include "engine/os/Files.h"
#include "engine/scene/Engine.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/RegisterTypes.h"
#include "sdk/crosspromo/icons/IconDisplay.h"
#include "sdk/crosspromo/net/ApiGetRequest.h"
#include "sdk/crosspromo/net/NetworkHandler.h"
#include "sdk/crosspromo/tracking/TrackingEvents.h"
#include "sdk/crosspromo/waterfall/QueueItemConverter.h"
#include "sdk/crosspromo/waterfall/WireFormats.h"
#include "sdk/services/privacy/IConsentService.h"
#include "tests/sdk/advertising/AdsTest.h"
#include "tests/sdk/crosspromo/GifFiles.h"
#include "tests/support/LoopbackServer.h"

using namespace testing;
using namespace Velmora::CrossPromo;
using engine::JsonValue;

namespace {

constexpr const char* kQueueRoute = "/api/runtime/queue";

// The client against a server that answers as the test says.
class CrossPromoClientTest : public AdsTest {
protected:
    CrossPromoClientTest() {
        Register(Velmora::RegisterCrossPromoTypes);
        Register(desktop::RegisterCrossPromoStandIns);
        engine::ThreadPool::EnableLockstep();
    }

    // Points the waterfall source at this test's server and starts the SDK. The first query goes
    // out within the closing second, so the reply for kQueueRoute and any other settings must be
    // in place before the call.
    void StartQuerying() {
        Configure(
            R"({"CrossPromoWaterfallSourceConfigNode": {"useProductionServer": false, "queryForBanners": true, "queryForEmbeddedSquare": true,
            "queryForInterstitials": true, "queryForRewarded": true, "queryForInteractiveIcons": true, "customServerUrl": ")" +
            server_.Url() + "\"}}");
        StartSdk();
        Wait(1);
    }
    static void AskForConsent() {
        Core::GetService<Velmora::Privacy::IConsentService>()->AskForConsentAsync(
            Velmora::Privacy::ConsentType::AdvertisingIdentifier);
        Wait(1);
    }

    static auto Client() { return CrossPromoService::Require(); }
    // The body is the path itself, so a test that reads a downloaded file can tell which one it
    // got: File("/split") becomes a file that contains /split.
    Asset File(const std::string& path) {
        server_.On(path, {.body = path});
        return {server_.Url(path)};
    }
    // Bypasses the server's queue: one entry goes straight to the unit's controller under the
    // placement "default", the name AdvanceQueue is given later. The files in contents still have
    // to be downloaded.
    static void Queue(AdUnit unit, const std::string& game, std::vector<Content> contents) {
        WaterfallEntry entry;
        entry.targetPlacement = "default";
        entry.internalId = game;
        entry.contents = std::move(contents);
        Client()->GetAdUnitController(unit).SetWaterfallsData({entry});
    }
    static AdInfoPtr Clickable(Urls clickUrls, std::string deeplink = {}) {
        WaterfallEntry entry = Game();
        entry.clickUrls = std::move(clickUrls);
        entry.deeplink = std::move(deeplink);
        return Shown(entry);
    }
    static WaterfallEntry Game() {
        WaterfallEntry entry;
        entry.bundleId = "a.b";
        entry.utmSource = "x";
        return entry;
    }
    static AdInfoPtr Shown(const WaterfallEntry& entry) {
        return DisplayedAdInfo::FromAdData(AdData::FromWaterfallEntry(entry), "default").Copy();
    }
    std::vector<LoopbackServer::Request> Requests(std::string_view path) const {
        std::vector<LoopbackServer::Request> requests = server_.Requests();
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }
    std::vector<std::string> QueueNames() const {
        std::vector<std::string> names;
        for (const auto& query : Requests(kQueueRoute))
            names.push_back(JsonValue::Parse(query.body)["queueName"].AsString());
        return names;
    }
    // Steps a whole second at a time, so half an hour takes 1800 steps.
    static void Run(int seconds) {
        for (int second = 0; second < seconds; ++second) engine::Engine::Step(1);
    }
    engine::Task<NetworkHandler::Answer> Post(const std::string& route) {
        return std::make_shared<NetworkHandler>()->SendJsonPostAsync(server_.Url(), route,
                                                                     WaterfallSource::SignRequest(), "[Test]");
    }

    LoopbackServer server_;
};

TEST_F(CrossPromoClientTest, OnlyTheOfflineQueueIsAskedForBeforeConsent) {
    desktop::Automation::consent = desktop::ConsentAnswer::Ask;
    server_.On(kQueueRoute, {.body = "{}"});
    StartQuerying();
    // Until the player has answered, a single query goes out, for the offline queue and without
    // the real identifier. Accepting adds exactly one more.
    ASSERT_THAT(server_.Requests(), SizeIs(1));
    const JsonValue offline = JsonValue::Parse(server_.Requests()[0].body);
    EXPECT_EQ(offline["queueName"], "offline");
    EXPECT_EQ(offline["gaid"], kZeroAdvertisingId);
    // Compared as text, so the order of the units counts too.
    EXPECT_EQ(offline["adUnits"].ToString(), R"(["banner","embedded","rewarded","interstitial","interactiveIcons"])");
    EXPECT_EQ(offline["supportedClickTargets"].ToString(), R"(["android","web"])");

    desktop::Automation::consent = desktop::ConsentAnswer::Accept;
    AskForConsent();
    ASSERT_THAT(server_.Requests(), SizeIs(2));
    const JsonValue granted = JsonValue::Parse(server_.Requests()[1].body);
    EXPECT_EQ(granted["queueName"], "default");
    EXPECT_EQ(granted["gaid"], desktop::StandIn::Settings("advertisingId")["id"].AsString());
}

TEST_F(CrossPromoClientTest, TheQueuesAreRefreshedOnScheduleUntilTheServiceStops) {
    // Half an hour is 1800 seconds. The list repeats "extra" and names "offline" to show that one
    // round asks for each name a single time, along with "default".
    Configure(
        R"({"CrossPromo": {"waterfallsRefreshDelayHours": 0.5, "additionalQueues": ["extra", "offline", "extra"]}})");
    server_.On(kQueueRoute, {.body = "{}"});
    StartQuerying();
    const std::size_t atStart = QueueNames().size();
    const auto refreshed = [&] {
        const std::vector<std::string> names = QueueNames();
        return std::vector(names.begin() + static_cast<std::ptrdiff_t>(atStart), names.end());
    };
    // With the second spent in StartQuerying this comes to about 1791, short of the 1800 at which
    // the first round is due. The next 20 go past it, and another 1800 bring the second round: 3 +
    // 3 = 6 queries.
    Run(1790);
    EXPECT_THAT(refreshed(), IsEmpty());
    Run(20);
    EXPECT_THAT(refreshed(), UnorderedElementsAre("default", "extra", "offline"));
    Run(1800);
    EXPECT_THAT(refreshed(), SizeIs(6));

    Client()->Deinitialize();
    Run(3600);
    EXPECT_THAT(refreshed(), SizeIs(6));
}

TEST_F(CrossPromoClientTest, AServiceThatDidNotStartAsksForNothing) {
    // There is no source of this name, so the service can still be looked up but is not
    // initialized. Its calls then have to answer with false or nothing instead of throwing.
    Configure(R"({"CrossPromo": {"waterfallsSource": "Velmora.CrossPromo.Nowhere"}})");
    server_.On(kQueueRoute, {.body = "{}"});
    StartQuerying();
    const auto client = Core::GetService<CrossPromoService>();
    ASSERT_TRUE(client);
    EXPECT_FALSE(client->IsInitialized());
    client->PrepareQueues();
    EXPECT_FALSE(client->IsAdAvailable(AdUnit::Rewarded));
    EXPECT_FALSE(client->GetAd(AdUnit::Rewarded));
    // Gives a query from PrepareQueues time to arrive; without the wait an empty list would prove
    // nothing.
    Wait(1);
    EXPECT_THAT(server_.Requests(), IsEmpty());
}

TEST_F(CrossPromoClientTest, TheIdentifierIsSentOnlyWhileItIsPermitted) {
    server_.On(kQueueRoute, {.body = "{}"});
    StartQuerying();
    const std::string identifier = desktop::StandIn::Settings("advertisingId")["id"].AsString();
    const JsonValue query = JsonValue::Parse(server_.Requests().back().body);
    EXPECT_EQ(query["queueName"], "default");
    EXPECT_EQ(query["gaid"], identifier);
    // {GAID} is filled in within the query part only. In the second address it is part of the
    // path, so it stays as it is and the address merely gains a question mark at its end.
    const AdInfoPtr ad = Clickable({"/c?id={GAID}", "/c/{GAID}"});
    EXPECT_THAT(ad->Clicks(), ElementsAre("/c?id=" + identifier, "/c/{GAID}?"));

    // The ad was made while the identifier was permitted, so Clicks() has to work out its
    // addresses at each call and not keep them from the time the ad was made.
    desktop::StandIn::OverrideSettings(R"({"advertisingId": {"limitAdTracking": true}})");
    AskForConsent();
    EXPECT_EQ(ad->Clicks()[0], engine::Concat("/c?id=", kZeroAdvertisingId));
}

TEST_F(CrossPromoClientTest, BadItemsAreSkippedAndAMalformedAnswerSparesTheOfflineFile) {
    const std::string assets =
        R"("assets": [{"adUnitFormat": "hdEmbeddedFormat", "url": ")" + File("/clip").RemoteUri + "\"}]";
    const std::string target = R"(, "clickTargets": {"googlePlay": {"bundleId": "a.b"}})";
    // The items go from unusable to usable: null, an empty object, assets without click targets,
    // click targets that are null, then two with a store target, the first of them with an empty
    // onClick list. A bad item must not cost the ones after it.
    server_.On(kQueueRoute,
               {.body = R"({"queues": [{"adUnit": "embedded", "selectorData": null, "queue": [null, {}, {)" + assets +
                        "}, {" + assets + R"(, "clickTargets": null}, {)" + assets + target +
                        R"(, "analytics": {"onClick": []}}, {)" + assets + target + "}]}]}"});
    StartQuerying();
    ASSERT_TRUE(Client()->IsAdAvailable(AdUnit::EmbeddedSquare));
    EXPECT_TRUE(Await(Client()->ExecuteClickAsync(AdUnit::EmbeddedSquare,
                                                  Client()->GetAd(AdUnit::EmbeddedSquare)->DisplayedAdInfo())));
    EXPECT_THAT(Calls("store open "),
                ElementsAre(EndsWith("/store/apps/details?id=a.b&utm_source=tarnwick_crosspromo")));

    const engine::Path file = engine::Paths::Files() / "cross-promo-offline-cached-response.json";
    const std::string saved = engine::Files::Read(file);
    // Replaces the earlier reply with JSON that is cut off inside its array. The answer has to be
    // parsed before the file is written, or the saved queue would be lost.
    server_.On(kQueueRoute, {.body = R"({"queues": [)"});
    Client()->WaterfallsSource->PrepareQueueByName("offline", true);
    Wait(0.5);
    EXPECT_EQ(engine::Files::Read(file), saved);
}

TEST_F(CrossPromoClientTest, EachUnitBuildsItsContentsFromTheFormatsMeantForIt) {
    StartSdk();
    const auto piece = [](std::string format, std::string url, bool isSplit = false, bool isMoreGames = false) {
        WaterfallSource::QueueAsset asset;
        asset.adUnitFormat = std::move(format);
        asset.url = std::move(url);
        asset.isSplitScreen = isSplit;
        asset.isMoreGames = isMoreGames;
        return asset;
    };
    const auto item = std::make_shared<WaterfallSource::QueueItem>();
    item->clickTargets.googlePlay.emplace().bundleId = "a.b";
    item->assets = {
        piece("htmlInterstitialFormat", "split", true),
        piece("htmlInterstitialFormat", "more", false, true),
        piece("videoInterstitialFormat", "v1"),
        piece("videoInterstitialFormat", "v2"),
        piece("videoInterstitialFormat", "v3"),
        piece("htmlInterstitialFormatLandscape", "wide"),
        piece("htmlRewardedFormat", "split", true),
        piece("htmlRewardedFormat", "more", false, true),
        piece("videoRewardedFormat", "r1"),
        piece("videoRewardedFormat", "r2"),
        piece("sdBannerFormat", "sd"),
        piece("bigInteractiveIconsFormat", "big"),
        piece("smallInteractiveIconsFormat", "small"),
        piece("hdEmbeddedFormat", "clip"),
    };
    // Each content as its page and its clip or picture.
    const struct {
        AdUnit unit;
        bool isLandscape;
        // In portrait the interstitial pairs pages with clips in order, split with v1 and more
        // with v2, then offers both pages alone, and v3 is left over. The rewarded unit ends with
        // the split page alone. Landscape takes only the wide page, with v1. Icons prefer the big
        // picture to the small one.
        std::vector<std::string> contents;
    } cases[] = {
        {AdUnit::Interstitial, false, {"split+v1", "more+v2", "split+", "more+"}},
        {AdUnit::Interstitial, true, {"wide+v1"}},
        {AdUnit::Rewarded, false, {"split+r1", "more+r2", "split+"}},
        {AdUnit::Banner, false, {"container+sd"}},
        {AdUnit::InteractiveIcon, false, {"container+big"}},
        {AdUnit::EmbeddedSquare, false, {"+clip"}},
    };
    for (const auto& [unit, isLandscape, expected] : cases) {
        SCOPED_TRACE(engine::Format("{0} {1}", unit, isLandscape ? "landscape" : "portrait"));
        const WaterfallSource::QueueItemConverter converter{unit, "42", "default", "container", isLandscape};
        const std::vector<WaterfallEntry> entries = converter.Convert({.queue = {item}});
        ASSERT_THAT(entries, SizeIs(1));
        std::vector<std::string> contents;
        for (const Content& content : *entries[0].contents) {
            contents.push_back(engine::Concat(content.HtmlAsset ? content.HtmlAsset->RemoteUri : "", "+",
                                              content.VideoAsset ? content.VideoAsset->RemoteUri : ""));
        }
        EXPECT_THAT(contents, ElementsAreArray(expected));
        EXPECT_EQ(entries[0].utmSource, "tarnwick_crosspromo");
    }
}

TEST_F(CrossPromoClientTest, ServerErrorsAreRetriedForHalfAnHourAndClientErrorsNever) {
    EXPECT_FALSE(Await(Post("/missing")));
    EXPECT_THAT(server_.Requests(), SizeIs(1));

    server_.On("/busy", {.status = 503});
    // Not awaited, so the attempts can be counted on the way. Four fall in the first four seconds
    // and only eight more in the 2200 after that, so the gaps between them grow. The 2200 go well
    // past half an hour, by which time the query has given up.
    const auto query = Post("/busy");
    Wait(4);
    EXPECT_THAT(server_.Requests(), SizeIs(1 + 4));
    for (int second = 0; second < 2200; ++second) engine::Engine::Step(1);
    EXPECT_FALSE(query.Result());
    EXPECT_THAT(server_.Requests(), SizeIs(1 + 12));

    server_.On("/broken", {.status = 500});
    // This GET is sent once although the server answers 500, unlike the posted query above.
    EXPECT_FALSE(Await(std::make_shared<NetworkHandler>()->SendGetAsync(server_.Url("/broken"), "[Test]")));
    EXPECT_THAT(server_.Requests(), SizeIs(1 + 12 + 1));
}

TEST_F(CrossPromoClientTest, ClicksSurviveEndlessRedirectsAndOpenNoLocalFile) {
    StartSdk();
    const auto& opened = desktop::DesktopShell::Install().openedLinks;
    // The relative address leads back to /loop, so following it would never end. The second reply
    // redirects without saying where.
    server_.On("/loop", {.status = 302, .headers = {{"Location", "loop"}}});
    server_.On("/nowhere", {.status = 302});
    EXPECT_TRUE(
        Await(Client()->ExecuteClickAsync(AdUnit::Banner, Clickable({server_.Url("/loop"), server_.Url("/nowhere")}))));
    // The loop is cut after the first request and ten redirects, 11 in all, and /nowhere adds one.
    // The click still succeeds.
    EXPECT_THAT(server_.Requests(), SizeIs(11 + 1));
    Await(Client()->ExecuteClickAsync(AdUnit::Banner, Clickable({}, "file:///etc/passwd")));
    EXPECT_THAT(opened, ElementsAre(EndsWith("id=a.b&utm_source=x")));
}

TEST_F(CrossPromoClientTest, EachStoreGetsItsOwnLinkAndAnUnknownOneLeavesTheClickToTheWeb) {
    StartSdk();
    const auto& opened = desktop::DesktopShell::Install().openedLinks;
    const std::string web = "https://games.example/a.b";
    // The vendor's bundle id picks the form of the link. An empty utmSource leaves the parameter
    // out, and a store the client does not know falls back to webUrl.
    const struct {
        const char* store;
        const char* utmSource;
        std::string link;
    } cases[] = {
        {"com.android.vending", "", "https://play.store.example/store/apps/details?id=a.b"},
        {"com.amazon.venezia", "x", "https://amazon.store.example/gp/mas/dl/android?p=a.b&utm_source=x"},
        {"com.sec.android.app.samsungapps", "x", "samsungapps://ProductDetail/a.b&utm_source=x"},
        {"com.example.market", "x", web},
    };
    for (const auto& [store, utmSource, link] : cases) {
        SCOPED_TRACE(store);
        WaterfallEntry game = Game();
        game.vendorBundleId = store;
        game.utmSource = utmSource;
        game.webUrl = web;
        EXPECT_TRUE(Await(Client()->ExecuteClickAsync(AdUnit::Banner, Shown(game))));
        ASSERT_THAT(opened, Not(IsEmpty()));
        EXPECT_EQ(opened.back(), link);
    }
    // The web address was opened as well, but not through a store, so there are three calls for
    // four clicks.
    EXPECT_THAT(Calls("store open "),
                ElementsAre(EndsWith("vending " + cases[0].link), EndsWith("venezia " + cases[1].link),
                            EndsWith("samsungapps " + cases[2].link)));
}

TEST_F(CrossPromoClientTest, AnAmazonDeviceOpensTheAmazonStoreWhereTheGameIsThere) {
    desktop::StandIn::OverrideSettings(R"({"packages": {"installer": "com.amazon.venezia"}})");
    const std::string assets =
        R"("assets": [{"adUnitFormat": "hdEmbeddedFormat", "url": ")" + File("/clip").RemoteUri + "\"}]";
    // The first game is in both stores and must go to Amazon's; the second is only on Google Play
    // and has to be sent there even from this device. The first names no utmSource and so gets the
    // default one.
    server_.On(
        kQueueRoute,
        {.body = R"({"queues": [{"adUnit": "embedded", "queue": [{)" + assets +
                 R"(, "clickTargets": {"amazonStore": {"bundleId": "a.b"}, "googlePlay": {"bundleId": "g.p"}}}, {)" +
                 assets + R"(, "clickTargets": {"googlePlay": {"bundleId": "c.d", "utmSource": "x"}}}]}]})"});
    StartQuerying();
    // Filtered by path because the clip is fetched from the same server.
    const auto queries = Requests(kQueueRoute);
    ASSERT_THAT(queries, Not(IsEmpty()));
    const JsonValue query = JsonValue::Parse(queries.back().body);
    EXPECT_EQ(query["osType"], "amazon");
    EXPECT_EQ(query["supportedClickTargets"].ToString(), R"(["android","amazon","web"])");

    ASSERT_TRUE(Client()->IsAdAvailable(AdUnit::EmbeddedSquare));
    for (int ad = 0; ad < 2; ++ad) {
        const auto shown = Client()->GetAd(AdUnit::EmbeddedSquare);
        ASSERT_TRUE(shown);
        Await(Client()->ExecuteClickAsync(AdUnit::EmbeddedSquare, shown->DisplayedAdInfo()));
        Client()->GetAdUnitController(AdUnit::EmbeddedSquare).AdvanceQueue("default");
    }
    EXPECT_THAT(Calls("store open "),
                ElementsAre("com.amazon.venezia https://amazon.store.example/gp/mas/dl/android?p=a.b&utm_source="
                            "tarnwick_crosspromo",
                            "com.android.vending https://play.store.example/store/apps/details?id=c.d&utm_source=x"));
}

TEST_F(CrossPromoClientTest, AFileGoesToTheContentThatAskedForItAndAPageAloneIsAvailable) {
    StartSdk();
    Queue(AdUnit::Interstitial, "a", {{File("/page"), File("/clip")}, {File("/split")}});
    // No wait separates this from the queueing, so the first content's files arrive when the
    // second is already current. They must go to the content that asked for them, not to the
    // current one.
    Client()->GetAdUnitController(AdUnit::Interstitial).AdvanceQueue("default");
    Wait(0.5);
    ASSERT_TRUE(Client()->IsAdAvailable(AdUnit::Interstitial));
    const auto info =
        std::static_pointer_cast<DisplayedAdInfo>(Client()->GetAd(AdUnit::Interstitial)->DisplayedAdInfo());
    EXPECT_EQ(engine::Files::Read(info->adData->localHostAssetUrl()), "/split");
    EXPECT_EQ(engine::Files::Read(info->adData->contents[0].HtmlAsset->LocalUri), "/page");
}

TEST_F(CrossPromoClientTest, FilesComeThreeAtATimeTheMostWantedFirstAndEachOnce) {
    StartSdk();
    // Each file is served once the test lets it go.
    std::array<std::promise<void>, 5> releases;
    const auto url = [&](int file) { return server_.Url(engine::Concat("/file", file)); };
    const auto creativeOf = [&](int file) {
        // A promise hands out its future once, so creativeOf may be called a single time for each
        // file. The shared future can be waited on again if the path is asked for twice.
        const std::shared_future<void> released = releases[file].get_future().share();
        server_.Handle(engine::Concat("/file", file), [released](const LoopbackServer::Request& request) {
            released.wait();
            return LoopbackServer::Reply{.body = request.path};
        });
        WaterfallEntry entry = Game();
        entry.contents = {{Content{std::nullopt, Asset{url(file)}}}};
        return AdData::FromWaterfallEntry(entry);
    };
    AssetsDownloadManager& downloads = Client()->AssetsDownloadManager();
    const auto ask = [&](const AdDataPtr& creative) {
        downloads.QueueAssetDownload(creative->remoteContentAssetUrl(), creative, 2);
    };
    std::vector<AdDataPtr> creatives;
    for (int file = 0; file < 5; ++file) ask(creatives.emplace_back(creativeOf(file)));
    // A second creative that wants file 4, built by hand because another creativeOf(4) would take
    // the same promise's future again and throw. Two wishes for file 4 should move it ahead of
    // file 3, which has one.
    WaterfallEntry twin = Game();
    twin.contents = {{Content{std::nullopt, Asset{url(4)}}}};
    creatives.push_back(AdData::FromWaterfallEntry(twin));
    ask(creatives.back());
    Wait(0.5);
    // Six downloads were asked for, for five files, yet only three are running, file 0 among them.
    // None can finish before its promise is set.
    EXPECT_THAT(server_.Requests(), SizeIs(3));
    EXPECT_FALSE(downloads.IsQueued(url(0)));

    releases[0].set_value();
    EXPECT_TRUE(StepUntil([&] { return creatives[0]->ContentAssetReady(); }));
    // One place has come free. File 4 takes it although file 3 was asked for earlier, because two
    // creatives wait for it.
    EXPECT_FALSE(downloads.IsQueued(url(4)));
    EXPECT_TRUE(downloads.IsQueued(url(3)));
    // Starts at 1, since setting a promise a second time throws.
    for (int file = 1; file < 5; ++file) releases[file].set_value();
    EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(creatives, &AdData::ContentAssetReady); }));
    EXPECT_EQ(engine::Files::Read(creatives.back()->localContentAssetUrl()), "/file4");

    WaterfallEntry late = Game();
    late.contents = {{Content{std::nullopt, Asset{url(0)}}}};
    creatives.push_back(AdData::FromWaterfallEntry(late));
    ask(creatives.back());
    // Checked without a step in between: file 0 has been downloaded already, so the creative is
    // ready at once and the total stays at one request for each of the five files.
    EXPECT_TRUE(creatives.back()->ContentAssetReady());
    EXPECT_THAT(server_.Requests(), SizeIs(5));
}

TEST_F(CrossPromoClientTest, TheIconWalkEndsWhenItsFirstCandidateDropsOut) {
    StartSdk();
    const Content here{std::nullopt, File("/icon")};
    // The third content of game "a" points at a path with no reply, so it cannot become ready,
    // while /icon serves all the others.
    Queue(AdUnit::InteractiveIcon, "a", {here, here, {std::nullopt, Asset{server_.Url("/missing")}}});
    Queue(AdUnit::InteractiveIcon, "b", {here});
    Wait(0.5);
    EXPECT_TRUE(Client()->GetAd(AdUnit::InteractiveIcon));
    EXPECT_TRUE(Client()->GetAd(AdUnit::InteractiveIcon));
    EXPECT_FALSE(Client()->GetAd(AdUnit::InteractiveIcon));
}

TEST_F(CrossPromoClientTest, AGifStepsByItsFirstDelayAndOnlyWhileGameTimeRuns) {
    using namespace gif_files;
    StartSdk();
    // Frames of 100, 500 and 500 ms, whose red values are 1, 2 and 3.
    const engine::Path file = Home() / "icon.gif";
    engine::Files::Write(file, Header(1, 1) + Control(0, -1, 10) + Column(0, 1, {1}) + Control(0, -1, 50) +
                                   Column(0, 1, {2}) + Control(0, -1, 50) + Column(0, 1, {3}) + ";");
    InteractiveIconsUI::IconDisplay display("icon", file.string(), [](bool) {});
    const auto red = [&] { return display.Tex() ? display.Tex()->GetBitmap().At(0, 0).r : -1; };
    // Waits for the second picture, not the first, because the first may be on display before the
    // animation runs. It also starts the measuring below right at a change.
    ASSERT_TRUE(StepUntil([&] { return red() == 2; })) << "The animation never began.";

    // A second and a half, noting each picture and how long the one before it stayed.
    std::vector<int> shown{red()};
    std::vector<double> lasted;
    double since = engine::Time::Now();
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        if (red() == shown.back()) continue;
        shown.push_back(red());
        lasted.push_back(engine::Time::Now() - std::exchange(since, engine::Time::Now()));
    }
    // At 0.1 s a picture, 1.5 s hold up to 15 changes. If each comes two frames late, 1.5 / 0.133
    // still leaves 11, and the starting picture makes 12. With the delays of 500 ms in use there
    // would be only about four.
    ASSERT_GE(shown.size(), 12u);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 6), ElementsAre(2, 3, 1, 2, 3, 1));
    EXPECT_THAT(lasted, Each(AllOf(Gt(0.1 - 1e-6), Lt(0.1 + 2 * kFrameSeconds))));

    engine::Time::SetScale(0);
    const int frozen = red();
    Wait(1);
    EXPECT_EQ(red(), frozen);
    engine::Time::SetScale(1);
    display.Dispose();
    Wait(0.5);
    EXPECT_FALSE(display.Tex());
}

TEST_F(CrossPromoClientTest, ABannerReplacedInItsViewIsSpentAndAnUnloadedOneLetGo) {
    StartSdk();
    server_.On("/banner", {.body = "<p>Play now</p>"});
    Queue(AdUnit::Banner, "a", {{Asset{server_.Url("/banner")}, File("/picture")}});
    Wait(0.5);
    const auto first = Client()->GetAd(AdUnit::Banner);
    const auto second = Client()->GetAd(AdUnit::Banner);
    ASSERT_TRUE(first && second);
    int shown = 0;
    for (const auto& banner : {first, second}) banner->Shown.Add([&] { ++shown; });

    first->Show();
    Wait(0.1);
    // Takes the view from the first banner, which is spent by this, so showing it again throws.
    // Both still count as shown.
    second->Show();
    Wait(0.1);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(WasLogged("You've shown another banner"));
    EXPECT_THROW(first->Show(), std::exception);

    second->Destroy();
    Wait(0.1);
    EXPECT_FALSE(WasLogged("Couldn't match banner"));
    EXPECT_THROW(second->Show(), std::exception);
}

TEST_F(CrossPromoClientTest, ABannerThatHasNothingToShowStaysFailed) {
    StartSdk();
    const auto provider = ads::FirstProvider(Banner()->Providers(), &ads::As<ads::ICrossPromoProvider>);
    // Nothing was queued for banners. The state is read without a wait, so the failure has to be
    // settled within the call to Show.
    provider->Show("default");
    EXPECT_EQ(provider->State(), ads::AdState::ShowFailed);
    EXPECT_FALSE(provider->CurrentResult()->WasSuccess);
}

TEST_F(CrossPromoClientTest, AnApiRequestFillsInItsRouteAndReadsTheAnswer) {
    using namespace WaterfallSource::ApiConnector::Networking;
    server_.On("/api/7", {.body = R"({"campaign_id": 12})"});
    // The placeholder is replaced to give api/7, which is joined to the server's address as
    // /api/7.
    JsonApiGetRequest<WaterfallSource::SignResponse> request(server_.Url(), {"api/{id}", {{"{id}", "7"}}}, {});
    EXPECT_EQ(Await(request.SendAsync())->CampaignId(), 12);
    EXPECT_EQ(server_.Requests()[0].headers.Find("accept"), "application/json");
    // The key must include the braces; "id" does not match {id}, and Build throws instead of
    // leaving the gap in the route. The outer parentheses keep the macro from splitting its
    // argument at the commas.
    EXPECT_THROW((Route{"api/{id}", {{"id", "7"}}}.Build()), std::out_of_range);
}

TEST(WebPageTest, OnlyTheNamedMediaIsLoadedAndScriptsAreSkipped) {
    // Two blocks remain. The paragraph keeps its text with the entity decoded and the line break
    // folded into one space. The video is kept because its source is a key of the given map. The
    // image is dropped because its file is not named there, and the unfinished tag at the end adds
    // nothing.
    const auto page = desktop::WebPage::Parse(R"(<script>"<p>no</p>"</script><!-- <p>no</p> --><P class=x>Fish &amp;
        <b>chips</b></P><img src="file:///etc/passwd"><video src='$asset_path_0$'><a data-app=)",
                                              JsonValue::Object({{"$asset_path_0$", "file:///my%20clip"}}));
    ASSERT_THAT(page.blocks, SizeIs(2));
    EXPECT_EQ(page.blocks[0].text, "Fish & chips");
    EXPECT_EQ(page.blocks[1].file, "/my clip");
}

}  // namespace
