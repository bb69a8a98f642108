/*
 * Runs the game or its sample scene, with a SampleServer where a test calls for one, and judges
 * cross-promotion by what is on screen, what the server was asked for, and which calls and links
 * were recorded. Options and server must be in place before the first action, since that starts
 * the game. Files under Home outlive a RestartSample, so some tests start twice to use what was
 * stored, and others overwrite files there to see how a broken clip or picture is handled.
 */
#include "desktop/crosspromo/WebPageView.h"
#include "desktop/services/StandIn.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/os/Files.h"
#include "engine/scene/Scene.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/icons/InteractiveIconsUiOverlay.h"
#include "sdk/crosspromo/icons/InteractiveIconsUiSingleDisplay.h"
#include "sdk/crosspromo/providers/CrossPromoProviders.h"
#include "sdk/crosspromo/units/MoreGames.h"
#include "sdk/foundation/core/Core.h"
#include "tests/game/live/LiveTest.h"
#include "tools/crosspromo/SampleServer.h"

using namespace testing;
using namespace Velmora::CrossPromo;
using crosspromo::SampleServer;
using desktop::StandIn;
using desktop::WebPageView;

namespace {

// The game, or the sample scene, against the sample server.
class CrossPromoTest : public LiveTest {
protected:
    // Replaces any server from an earlier call, then points the client at the new one. Call it
    // before the action that starts the game.
    void Serve(SampleServer::Options serving = {}) { server_.emplace(serving).ConfigureClient(); }
    void OpenSample(SampleServer::Options serving = {}) {
        Serve(serving);
        options.scene = "CrossPromoSample";
        // This wait is the first action, so it starts the game with the scene set above. It ends
        // once a rewarded ad is ready.
        WaitUntil([] { return Service()->IsAdAvailable(AdUnit::Rewarded); });
        Wait(0.5);
    }

    // Needs a server_ that Serve has filled. The client is configured again after Prepare, and the
    // game starts with the next action.
    void RestartSample() {
        Quit();
        Prepare();
        server_->ConfigureClient();
    }

    static std::shared_ptr<CrossPromoService> Service() { return CrossPromoService::Require(); }
    std::vector<std::string> Targets(std::string_view start) const {
        std::vector<std::string> targets;
        for (const auto& request : server_->Requests(start)) targets.push_back(request.target);
        return targets;
    }
    // One pixel near the corner is enough to tell the clips apart, as the tests look for a red, a
    // blue and a green one.
    engine::Pixel CornerOf(std::string_view node) {
        return FindNode(node)->Get<engine::VideoPlayer>()->target->GetBitmap().At(4, 4);
    }
    auto Icon(std::string_view node) {
        return FindNode(node)->Get<InteractiveIconsUI::InteractiveIconsUiSingleDisplay>()->Ad();
    }

    // Stays empty in tests that never call Serve or OpenSample, so those must not use Targets or
    // RestartSample.
    std::optional<SampleServer> server_;
};

TEST_F(CrossPromoTest, TheShippedGameWaitsForNoServer) {
    Start();
    const auto selectorData = Service()->GetPatternSelectorDataAsync(AdUnit::Rewarded, {});
    // The answer must be there at once, and empty, though no time has passed since the call.
    ASSERT_TRUE(selectorData.IsDone());
    EXPECT_FALSE(selectorData.Result());
    Wait(5);
    EXPECT_FALSE(Service()->IsAppOffline());
}

TEST_F(CrossPromoTest, TheLetterCShowsACreativeThatPaysOnlyAtItsEnd) {
    Serve();
    Open();
    Wait(3);
    const float before = Wallet().Energy;
    std::vector<std::pair<bool, bool>> outcomes;  // whether each rewarded show succeeded, and whether it paid
    // The handler writes to a local variable by reference, so shows must finish within this test.
    Core::GetService<Velmora::Advertisements::IAdvertisementsService>()->GetRewardedController()->Finished.Add(
        [&](const Velmora::Advertisements::IRewardedAdResult& result) {
            outcomes.emplace_back(result.WasSuccess, result.WasRewarded);
        });

    TapInStore("EnergyByVideo");
    Wait(1);
    ASSERT_TRUE(Shows("Comet Courier"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The space in the id "a 1" has to arrive encoded, as a%201.
    EXPECT_THAT(Targets("/i?c="), ElementsAre("/i?c=42&af_ad_id=a%201&af_ad=clip.mp4&af_sub3=pattern-fill"));
    AbandonVideo();
    Wait(3);
    // Abandoning the clip may change the energy by 50 at most, far from the 100'000 that the
    // finished one pays below.
    EXPECT_NEAR(Wallet().Energy - before, 0, 50);

    TapInStore("EnergyByVideo");
    Wait(1);
    ASSERT_TRUE(Shows("Tide Garden"));
    FinishVideo();
    EXPECT_NEAR(Wallet().Energy - before, 100'000, 50);
    EXPECT_EQ(engine::Time::Scale(), 1);

    WaitUntil([&] { return !Targets("/i?creative=banner").empty(); });
    // An abandoned show still counts as a success, only without a reward. The two flags are
    // therefore checked apart.
    EXPECT_THAT(outcomes, ElementsAre(Pair(true, false), Pair(true, true)));
}

TEST_F(CrossPromoTest, WhatWasCachedPlaysOnceTheServerIsGone) {
    OpenSample();
    // Stopped before the restart, so the ad that becomes available in the second run can only come
    // from what the first run stored.
    server_->Stop();
    RestartSample();
    WaitUntil([] { return Service()->IsAdAvailable(AdUnit::Rewarded); });
    EXPECT_EQ(Service()->GetAd(AdUnit::Rewarded)->DisplayedAdInfo()->PlacementIdentifier(), "offline");
    Tap("Units/Rewarded");
    FinishVideo();
    Wait(0.1);
    EXPECT_TRUE(Shows("Rewarded: reward earned"));
}

TEST_F(CrossPromoTest, AClickFollowsItsRedirectsToTheStoreAndASplitPageTracksEachGame) {
    OpenSample();
    Press("Units/Interstitial");
    Press("Play for free");
    Wait(0.5);
    // The link has to reach the store app as its final https address, with the store's package as
    // the receiver, not as the address that was first clicked.
    EXPECT_THAT(StandIn::Calls(),
                Contains("store openDeeplinkWithIntent com.android.vending "
                         "https://play.store.example/store/apps/details?id=example.tarnwick.comet&utm_source=sample "
                         "False com.pendrel.globaris"));
    AbandonVideo();

    Press("Units/Interstitial");
    Press("Mossy Mines");
    Wait(0.5);
    // One page advertises two games, so both are counted although one is pressed. Their order does
    // not matter.
    EXPECT_THAT(Targets("/i?app="), UnorderedElementsAre(EndsWith("tide"), EndsWith("moss")));
    // The two presses open one link each: the comet from the clip, the moss from the split page.
    EXPECT_THAT(desktop::DesktopShell::Install().openedLinks, ElementsAre(HasSubstr("comet"), HasSubstr("moss")));
}

TEST_F(CrossPromoTest, ADamagedClipFailsToShowAndDoesNotBlockBanners) {
    OpenSample();
    // The clips are spoilt after OpenSample has seen an ad become available, so the damage shows
    // up at the moment of showing.
    for (const auto& file : engine::Files::List(Home(), engine::Files::Depth::All)) {
        if (file.extension() == ".mp4") engine::Files::Write(file, "no video");
    }
    Press("Units/Rewarded");
    Wait(0.2);
    EXPECT_FALSE(WebPageView::Current());
    // A show that failed must not be counted as an impression.
    EXPECT_THAT(Targets("/i?c="), IsEmpty());
    Press("Small/Banner");
    Wait(0.2);
    EXPECT_TRUE(Shows("Banner: shown"));
}

TEST_F(CrossPromoTest, TheSquareMovesOnAtTheEndOfAClipAndAfterATap) {
    OpenSample();
    EXPECT_GT(CornerOf("Square").r, 180);
    // Nothing is tapped up to here, so the change from red to blue comes from the first clip
    // reaching its end.
    Wait(3);
    EXPECT_GT(CornerOf("Square").b, 180);
    EXPECT_THAT(Targets("/i?creative=embedded"), ElementsAre(HasSubstr("comet"), HasSubstr("tide")));

    Tap("Square");
    // The tap does not switch at once: after 0.3 s the blue clip is still there, and by 0.7 s the
    // green one has replaced it.
    Wait(0.3);
    EXPECT_GT(CornerOf("Square").b, 180);
    Wait(0.4);
    EXPECT_GT(CornerOf("Square").g, 140);
}

TEST_F(CrossPromoTest, TheSquarePassesOverClipsThatCannotBePlayed) {
    constexpr std::string_view kDamaged = "no video";
    // Overwrites the clips except the spared one. A file that already has the 8 bytes of "no
    // video" is skipped, which keeps repeated calls cheap. An empty path has no file name to
    // match, so it spares nothing.
    const auto damage = [&](const engine::Path& spared) {
        for (const auto& file : engine::Files::List(Home(), engine::Files::Depth::All)) {
            if (file.extension() == ".mp4" && file.filename() != spared.filename() &&
                engine::Files::Size(file) != static_cast<std::int64_t>(kDamaged.size()))
                engine::Files::Write(file, kDamaged);
        }
    };
    OpenSample();
    const engine::Ref<engine::VideoPlayer> square = FindNode("Square")->Get<engine::VideoPlayer>();
    const engine::Path playing = square->File();
    damage(playing);
    // Long enough for the spared clip to end and start again, so the server sees the comet at
    // least twice and no other game.
    Wait(3.5);
    EXPECT_TRUE(square->IsPlaying());
    EXPECT_LT(CornerOf("Square").b, 100);
    EXPECT_THAT(Targets("/i?creative=embedded"), Each(HasSubstr("comet")));
    EXPECT_THAT(Targets("/i?creative=embedded"), SizeIs(Ge(2u)));

    // With nothing left to play, the sample looks again now and then, not at every frame.
    const auto cannotPlay = [&] {
        return std::ranges::count_if(Logged(engine::LogKind::Warning),
                                     [](const std::string& line) { return line.find("cannot play") != line.npos; });
    };
    const auto framesOf = [](double seconds) { return static_cast<int>(seconds / kFrameSeconds); };
    // The damage is repeated before each frame, so a clip that is stored again in the meantime is
    // spoilt too. These first 4 seconds let the square give up before the warnings are counted.
    for (int frame = 0; frame < framesOf(4); ++frame, Step()) damage({});
    const auto before = cannotPlay();
    for (int frame = 0; frame < framesOf(3); ++frame, Step()) damage({});
    // The reference turns false once the player it points to is gone.
    EXPECT_FALSE(square);
    // The limit is on warnings added during the last 3 seconds, so those from giving up do not
    // count.
    EXPECT_LT(cannotPlay() - before, 20);
}

TEST_F(CrossPromoTest, IconsShowDifferentGamesByPriorityAndAnimateOnGameTime) {
    OpenSample();
    // The first run lasts until the second icon is up, so the second run can draw on stored
    // content and is expected to show both within a second.
    WaitFor("Icon2");
    RestartSample();
    Wait(1);
    ASSERT_TRUE(Icon("Icon1") && Icon("Icon2"));
    EXPECT_THAT(Icon("Icon1")->DisplayedAdInfo()->BundleId(), EndsWith("comet"));
    EXPECT_THAT(Icon("Icon2")->DisplayedAdInfo()->BundleId(), EndsWith("tide"));

    const auto frame = Icon("Icon1")->Tex();
    Wait(0.15);
    // A new texture stands for a new animation frame. With the time scale at 0, twice the wait
    // must leave the same texture in place.
    EXPECT_NE(Icon("Icon1")->Tex(), frame);
    engine::Time::SetScale(0);
    const auto frozen = Icon("Icon1")->Tex();
    Wait(0.3);
    EXPECT_EQ(Icon("Icon1")->Tex(), frozen);

    Tap("Small/Overlay");
    Wait(0.5);
    EXPECT_THAT(Targets("/i?creative=interactiveIcons-moss"), Not(IsEmpty()));
    // Comet and tide are on the icons and moss is in the overlay, so there is no further game to
    // hand out.
    EXPECT_FALSE(Service()->GetAd(AdUnit::InteractiveIcon));

    Tap("Icon1");
    Wait(0.5);
    EXPECT_THAT(Targets("/c?"), ElementsAre(HasSubstr("comet")));
}

TEST_F(CrossPromoTest, TheIconOverlayShowsWhatItCanWhenOnePictureIsDamaged) {
    OpenSample();
    WaitFor("Icon2");
    Wait(0.5);
    // The info is kept before its node is destroyed, because its picture's path is needed to
    // damage the file.
    const auto first = std::static_pointer_cast<DisplayedAdInfo>(Icon("Icon1")->DisplayedAdInfo());
    engine::Files::Write(first->adData->localContentAssetUrl(), "no picture");
    // The sample's icons hold on to their games, so they have to go before the overlay can show
    // those games itself.
    FindNode("Sample")->Destroy();
    Step();

    const std::string slot = R"(<Element class="icon" style="width: 50; height: 50"/>)";
    const auto overlay = engine::Scene::Add("Overlay");
    const auto document = overlay->Add<engine::panels::Document>();
    document->SetLayout(std::make_shared<engine::panels::LayoutFile>("<Panel>" + slot + slot + slot + "</Panel>"));
    overlay->Add<InteractiveIconsUI::InteractiveIconsUiOverlay>()->ShowAll();
    Wait(0.5);
    EXPECT_EQ(document->Root()->style.visible, true);
    // An unset background and one set to null both count as having no picture.
    const auto hasPicture = [](const auto& icon) { return bool(icon->style.backgroundImage.value_or(nullptr)); };
    // Three slots are laid out and one of the pictures is damaged, which leaves two.
    EXPECT_EQ(std::ranges::count_if(document->Root()->FindAll({}, "icon"), hasPicture), 2);
}

TEST_F(CrossPromoTest, MoreGamesKnowsWhatIsInstalledAndCountsEachGameOnce) {
    // Has to come before OpenSample, as the game is running after it.
    StandIn::OverrideSettings(R"({"packages": {"installed": ["example.tarnwick.comet", "example.tarnwick.moss"]}})");
    OpenSample();
    // The comet is among the installed packages, so nothing of it may be fetched.
    EXPECT_THAT(Targets("/comet/"), IsEmpty());

    Press("Units/MoreGames");
    Press("Comet Courier");
    AbandonVideo();
    EXPECT_THAT(StandIn::Calls(),
                Contains(R"(webView showMoreGames {"$whitelist_0$":"example.tarnwick.comet, example.tarnwick.moss"})"));

    using Extensions = AdvertisementsProvider::MoreGames::MoreGamesAdvertisementServiceExtensions;
    Extensions::GetCrossPromoMoreGamesController(*Core::GetService<Velmora::Advertisements::IAdvertisementsService>())
        ->Show();
    AbandonVideo();
    // The page has been shown twice by now, once from the sample and once through the service's
    // controller, yet the total stays at three requests.
    EXPECT_THAT(Targets("/i?app="), SizeIs(3));
}

TEST_F(CrossPromoTest, MoreGamesGivesUpOnAStalledPage) {
    OpenSample({.isMoreGamesPageStalled = true});
    Tap("Units/MoreGames");
    // The page may stall for 4.8 s without being given up, but by 5.2 s the failure must be on
    // screen.
    Wait(4.8);
    EXPECT_FALSE(Shows("failed to show"));
    Wait(0.4);
    EXPECT_TRUE(Shows("MoreGames: failed to show"));
}

TEST_F(CrossPromoTest, TheMoreGamesCoverOutlastsASceneLoadAndGoesAtItsButton) {
    options.scene = "CrossPromoSample";
    Start();
    // Held by a reference that turns false when the node goes, so the same variable proves that
    // the cover outlasts the load and later disappears.
    const engine::Ref<engine::Node> cover =
        engine::Scene::Add(engine::Template::Load("CrossPromoFullScreenHide").Build());
    int clicks = 0;
    cover->Get<MockUI::FullScreenHideMoreGamesMock>()->Clicked.Add([&] { ++clicks; });
    engine::Scene::Load("CrossPromoSample");
    Wait(0.5);
    ASSERT_TRUE(cover);

    // The middle of the 720 by 1280 canvas.
    Tap("360,640");
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(cover);
}

}  // namespace
