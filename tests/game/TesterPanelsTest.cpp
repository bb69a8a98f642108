/*
 * Works the tester overlay as a user would, over a running game that the fixture has already
 * started. Panels are looked up by name in the overlay's document, and Press turns an element into
 * a tap on the screen, so anything that covers a control makes the test fail. The helpers that
 * press, flip and move all controls build on Press and Expand. Results are read from the overlay's
 * own log lines, the recorded events and the calls on StandIn.
 */
#include <map>
#include <set>

#include "desktop/ads/PlaceholderAd.h"
#include "desktop/crosspromo/WebPageView.h"
#include "desktop/services/StandIn.h"
#include "engine/core/Time.h"
#include "engine/panels/Fields.h"
#include "engine/panels/ScrollView.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/testerui/CrashTest.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"
#include "sdk/tester/core/TesterGUIDocumentHandler.h"
#include "sdk/tester/core/TesterGUIService.h"
#include "tests/game/GameTest.h"
#include "tools/crosspromo/SampleServer.h"

using namespace Velmora::TesterGUI;
using desktop::StandIn;
using engine::panels::Element, engine::panels::ElementPtr, engine::panels::Foldout;
using testing::Contains;
using testing::StartsWith;

namespace {

// The overlay over the running game, with the panels of every module.
class TesterPanelsTest : public GameTest {
protected:
    // The tutorial must be skipped before WaitFor, which starts the game. A test that needs other
    // start conditions has to Quit and Prepare first.
    TesterPanelsTest() {
        SkipTutorial();
        WaitFor("Hud/Sun");
        Wait(2);
    }

    static engine::panels::Document& Document() { return *TesterGUIDocumentHandler::Instance()->Doc(); }
    static std::shared_ptr<Foldout> Panel(std::string_view name) { return Document().Root()->Find<Foldout>(name); }
    static bool IsOpen() { return Core::GetService<TesterGUIService>()->IsVisible(); }

    static void EnableHiddenPanels() {
        for (auto& panel : TesterGUIConfigNode::Current()->enabledStatusConfiguration.foldoutStatus)
            panel.enabled = true;
    }

    void OpenOverlay() {
        // The overlay opens on a gesture: one closed loop through the corners of the screen, back
        // to where it began.
        Drag({{60, 1220}, {660, 1220}, {660, 60}, {60, 60}, {60, 1220}});
        WaitUntil(&IsOpen);
    }

    // Scrolls to an element and taps it where it is drawn.
    void Press(const ElementPtr& element) {
        element->FindAncestor<engine::panels::ScrollView>()->ScrollTo(element.get());
        // Scrolling moves the element, so the layout is brought up to date before its position is
        // read.
        Document().UpdateLayout();
        const engine::Vec2 point = element->Resolved().rect.Center();
        // The topmost element at the point may be a child of the wanted one, such as its label, so
        // the search goes up through the parents. Reaching the root without a match means that
        // something else would take the tap.
        const Element* hit = Document().Pick(point).get();
        while (hit && hit != element.get()) hit = hit->Parent();
        EXPECT_TRUE(hit) << "a tap at " << point.x << "," << point.y << " misses";
        TapAt(point);
        Step(2);
    }

    void Expand(const ElementPtr& within) {
        for (const auto& foldout : within->FindAll<Foldout>()) {
            // Visibility is asked anew for each foldout, so one that was revealed by opening an
            // earlier one is opened in the same pass.
            if (!foldout->Value() && IsShown(*foldout)) Press(foldout->LabelElement());
        }
    }

    // Buttons come and go as others are pressed, so each is known by its text and its place among its namesakes.
    void PressEveryButton(const ElementPtr& panel) {
        std::set<std::pair<std::string, int>> pressed;
        // Each round presses one button at most and then searches again, since a press can change
        // the list. The flag is cleared on entering a round, so the loop ends after a round that
        // found nothing new.
        for (bool found = true; std::exchange(found, false);) {
            Expand(panel);
            std::map<std::string, int> namesakes;
            for (const auto& button : panel->FindAll<engine::panels::Button>()) {
                // Two buttons named Show become (Show, 0) and (Show, 1). Hidden ones are counted
                // too, so they keep their place.
                const std::pair key(button->Text(), namesakes[button->Text()]++);
                // The insertion comes last, so a button that is hidden or disabled now is not
                // marked as pressed and can have its turn in a later round.
                if (!IsShown(*button) || !button->EnabledInHierarchy() || !pressed.insert(key).second) continue;
                SCOPED_TRACE(panel->Name() + ": " + key.first);
                Press(button);
                CloseWhatOpened();
                found = true;
                break;
            }
        }
    }

    void FlipEveryToggle(const ElementPtr& panel) {
        for (const auto& toggle : panel->FindAll<engine::panels::Toggle>()) {
            if (!IsShown(*toggle) || !toggle->EnabledInHierarchy()) continue;
            const bool before = toggle->Value();
            Press(toggle);
            EXPECT_NE(toggle->Value(), before) << toggle->Text();
        }
    }

    void MoveEverySlider(const ElementPtr& panel) {
        for (const auto& slider : panel->FindAll<engine::panels::Slider>()) {
            const float before = slider->Value();
            // The tap lands in the middle of the track, so the slider has to stand somewhere else
            // beforehand.
            Press(slider->Find({}, "slider-input"));
            EXPECT_NE(slider->Value(), before) << slider->Text();
        }
    }

    // Ads and the consent screen come up over the overlay, and must take taps there.
    void CloseWhatOpened() {
        // Gives an ad or a screen time to appear. Each kind is then checked for separately,
        // because most buttons open none of them.
        Wait(0.7);
        if (desktop::PlaceholderAd::Current()) FinishVideo();
        if (desktop::WebPageView::Current()) AbandonVideo();
        if (CanReach("Save my choices")) Tap("Save my choices");
    }

private:
    // An element can be displayed itself and still be invisible through a hidden ancestor, so the
    // whole chain up to the root counts.
    static bool IsShown(const Element& element) {
        return element.IsDisplayed() && (!element.Parent() || IsShown(*element.Parent()));
    }
};

TEST_F(TesterPanelsTest, EveryPanelFillsAndEveryControlCanBeUsed) {
    int crashes = 0;
    // The crash buttons would end the test's own process, so the ending is replaced by a count.
    CrashTest::EndProcess = [&] { ++crashes; };
    Velmora::WebConfigurator::WebConfiguratorConfigNode::Current()->webRequestConfiguration.requestUrl.clear();
    // Comes before the overlay opens, so that the panels switched off by the configuration are
    // among those tested.
    EnableHiddenPanels();
    OpenOverlay();

    for (const auto& foldout : Core::GetService<TesterGUIService>()->ToolFoldouts()) {
        const auto panel = Panel(foldout->Name());
        Press(panel->LabelElement());
        EXPECT_FALSE(Shows("Exception when filling content:")) << panel->Name();
        EXPECT_TRUE(panel->IsDisplayed() && panel->Value()) << panel->Name() << " did not stay open";
        // The buttons of these would end the game or take it apart.
        if (panel->Name() != "Cleanup" && !panel->Name().ends_with("Inspector")) {
            PressEveryButton(panel);
            FlipEveryToggle(panel);
            MoveEverySlider(panel);
        }
        // Closed again so that one panel at a time is open, and the time scale is reset because a
        // control may have changed it.
        panel->SetValue(false);
        engine::Time::SetScale(1);
    }

    EXPECT_EQ(crashes, 1);
    for (const char* event : {"ad_impression", "ad_revenue_over_0_1", "ad_video", "ad_fail", "testEvent", "Test event",
                              "custom_iap_fb_sdk"}) {
        EXPECT_THAT(Events(), Contains(event));
    }
    EXPECT_THAT(StandIn::Calls(), Contains(StartsWith("crashes reportException")));
}

TEST_F(TesterPanelsTest, TheCrossPromotionPanelShowsEveryUnitOfAServer) {
    // The fixture's game started without a server. It has to quit so that the next one, started by
    // the Wait below, finds the client configured.
    Quit();
    Prepare();
    const crosspromo::SampleServer server;
    server.ConfigureClient();
    Wait(5);
    OpenOverlay();

    const auto panel = Panel("Cross-Promotion");
    PressEveryButton(panel);

    std::vector<std::string> lines;
    for (const auto& label : panel->FindAll<engine::panels::Label>()) lines.push_back(label->Text());
    for (const std::string unit : {"Rewarded", "Interstitial", "Banner", "More Games"}) {
        for (const char* event : {" Shown", " Hidden"}) {
            // Four units with two events each make eight lines, and a second copy of any of them
            // is an error too.
            EXPECT_THAT(lines, Contains("[CrossPromoTesterGUI] " + unit + event).Times(1));
        }
    }
}

TEST_F(TesterPanelsTest, AVideoPlaysAboveTheOverlayAndItsAnswerIsLoggedOnce) {
    // The overlay is opened twice on purpose: a listener left over from the first opening would
    // log the answer a second time.
    for (int opening = 0; opening < 2; ++opening) {
        if (IsOpen()) PressKey("escape");
        OpenOverlay();
        Expand(Panel("Advertisements Tester"));
    }
    const auto units = Panel("Advertisements Tester")->FindAll<Foldout>();
    // The text includes the state, so this also relies on a rewarded ad being ready.
    const auto rewarded = *std::ranges::find(units, "Rewarded Ready", &Foldout::Text);
    Press(rewarded->Find<engine::panels::Button>());
    FinishVideo();

    std::vector<std::string> lines;
    for (const auto& line : rewarded->FindAll<engine::panels::Label>({}, "logLabel")) lines.push_back(line->Text());
    // One line for the request and one for its answer, in this order.
    EXPECT_THAT(lines, testing::ElementsAre(StartsWith("→ "),
                                            testing::AllOf(StartsWith("← "), testing::HasSubstr("WasRewarded:True"))));
}

TEST_F(TesterPanelsTest, TheBannerShowsAboveTheOverlayAndCanBeHiddenEvenAfterACoreReinit) {
    OpenOverlay();
    Tap("Advertisements Sorvik");
    Tap("Show Banner");
    WaitFor("PlaceholderBanner/Strip");

    const engine::Rect banner = engine::RectTransform::CanvasRectOf(*FindNode("PlaceholderBanner/Strip"));
    // With y growing upwards, the content of the status bar has to begin above the top edge of the
    // banner.
    EXPECT_GE(Document().Root()->Find("statusBar")->Resolved().inner.min.y, banner.max.y);

    // The game still holds the old banner's controller, which the panel can no longer reach.
    for (const char* button : {"Cleanup", "Core Reinit", "Advertisements Sorvik", "Show Banner", "Hide Banner"}) {
        ScrollTo(button);
        Tap(button);
        Wait(2);
    }
    EXPECT_FALSE(Shows("Sample ad"));
}

TEST_F(TesterPanelsTest, TheGamePlaysOnAfterASceneReloadAndACoreReinitUnderOpenPanels) {
    EnableHiddenPanels();
    OpenOverlay();
    // Opening the overlay repeatedly with everything unfolded builds up whatever the panels hold
    // on to, before the scene and the core are replaced under them.
    for (int opening = 0; opening < 3; ++opening) {
        PressKey("escape");
        OpenOverlay();
        for (const auto& foldout : Core::GetService<TesterGUIService>()->ToolFoldouts()) {
            Panel(foldout->Name())->SetValue(true);
            for (const auto& section : Panel(foldout->Name())->FindAll<Foldout>()) section->SetValue(true);
        }
        Step(2);
    }
    Core::GetService<TesterGUIService>()->ShowFPSCounter();
    engine::Scene::Load("Game");
    Wait(8);
    // The counter has to survive the scene load. After the core restart below it must be gone,
    // while the overlay is open.
    ASSERT_TRUE(Shows("Low: "));

    ScrollTo("Core Reinit");
    Tap("Core Reinit");
    Wait(3);
    EXPECT_FALSE(Shows("Low: "));
    ASSERT_TRUE(IsOpen());
    // Closing the overlay has to give the screen back to the game, which random play then tries
    // for 20 seconds.
    PressKey("escape");
    EXPECT_TRUE(CanReach("Hud/Sun"));
    Monkey(20);
}

}  // namespace
