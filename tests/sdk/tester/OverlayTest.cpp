/*
 * Works the tester overlay as a tester would, by dragging the opening gesture, tapping captions
 * and setting fields, then checks the visible texts, the game's input and the stored preferences.
 * The small types at the top are a panel that fails halfway, one that cannot be built, a scene
 * component and a remote config service, which tests register before they open the overlay or
 * start the SDK. Several tests restart the process to see what carries over. The last two build
 * widgets directly from an ElementFactory and never open the overlay.
 */
#include "engine/core/Time.h"
#include "engine/os/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "sdk/advertising/selectors/EventHistory.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/testerui/CrashTest.h"
#include "sdk/foundation/testerui/ICustomParameter.h"
#include "sdk/revenue/EventHistory.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/tester/configuration/PrefsParam.h"
#include "sdk/tester/fps/FpsCounterService.h"
#include "sdk/tester/toolkit/ElementFactory.h"
#include "tests/sdk/tester/TesterTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Velmora::TesterGUI;
using engine::EventSystem, engine::Prefs, engine::Scene, engine::Vec2;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;

namespace {

// In these coordinates y grows upwards, so the top points have the larger values.
constexpr Vec2 kTopLeft{144, 1024}, kTopRight{660, 1220}, kBottomRight{660, 60}, kBottomLeft{60, 60};
// The path passes through the middle on its way down the right side and ends where it began.
const std::vector<Vec2> kGesture{kTopLeft, kTopRight, {360, 640}, kBottomRight, kBottomLeft, kTopLeft};
constexpr const char* kGame = R"(<EventSystem name="Events"/>)";

engine::Static<engine::Delegate<>> moduleEvent;

struct ListeningFoldout : ITesterGUIFoldout {
    std::string Name() const override { return "alpha"; }
    void FillContent(IElementFactory& factory) override {
        // The subscription is made under the factory's address, and the test expects it to be gone
        // once the overlay closes.
        moduleEvent->Add(&factory, [log = factory.AddLogFoldout("Events")] { log->Log("heard"); });
        // Throwing after the subscription leaves a half-filled panel with a live handler, so the
        // test can check that the error is shown and the handler is still dropped.
        throw std::runtime_error("no such service");
    }
};

// Its constructor throws, so no instance ever exists, and the overlay has to go on without this
// panel.
struct BrokenFoldout : ListeningFoldout {
    BrokenFoldout() { throw std::runtime_error("cannot be made"); }
};

struct Dial : engine::Component, ICustomParameter {
    static void Describe(engine::TypeBuilder<Dial>& type) {
        // Only steps, lit and Spin are described to the engine. level is reached through the
        // parameter interface or changed by Spin.
        type.Field("steps", &Dial::steps, engine::Range{-5, 5}).Field("lit", &Dial::lit).Method("Spin", &Dial::Spin);
    }
    void Spin() { level = 3; }
    std::string ParameterName() const override { return "Level"; }
    float Value() const override { return level; }
    void SetValue(float value) override { level = value; }
    Vec2 Range() const override { return {0, 10}; }

    // Starts outside the range of 0 to 10, so a panel that clamps the value and writes it back
    // merely by being shown would be noticed.
    float level = 20;
    int steps = 4;
    bool lit = false;
};

// Answers after a second with the overlay's switch.
struct FakeRemoteConfig : Velmora::CoreService, Velmora::Firebase::IFirebaseRemoteConfigService {
    using Values = Velmora::Firebase::RemoteValues;
    // Static, so a test can choose the answer before the SDK creates the service.
    static inline engine::Static<std::string> value;

    static void Describe(engine::TypeBuilder<FakeRemoteConfig>& type) { type.Base<CoreService>(); }
    engine::Task<Values> FetchRemoteConfigAsync() override {
        // The 60 seconds for "late" exceed the 4 seconds the test waits, while other values arrive
        // within them.
        co_await engine::Delay(std::chrono::seconds(*value == "late" ? 60 : 1));
        co_return RemoteConfig();
    }
    Values RemoteConfig() const override {
        return std::make_shared<Values::element_type>(Values::element_type{{"testergui_enabled", *value}});
    }

    void OnInitialize() override {}
    void OnDeinitialize() override {}
    // The service claims to be ready at once although its fetch takes time, so only the awaited
    // result shows the delay.
    bool IsRemoteConfigInitialized() const override { return true; }
    bool IsRemoteConfigLoaded() const override { return true; }
    bool IsFetching() const override { return false; }
    void FetchRemoteConfig() override {}
    void FetchRemoteConfig(SuccessCallback, Velmora::Action) override {}
    std::string GetCoreDiffKey() const override { return {}; }
};

using OverlayTest = TesterTest;

TEST_F(OverlayTest, OnlyTheWholeGestureOpensItAndEscapeGivesTheGameItsInputBack) {
    StartSdk(kGame);
    Step(2);
    // Two separate drags cover the corners between them, but they must not add up to one gesture.
    Drag({kTopLeft, kTopRight, kBottomRight});
    Drag({kBottomRight, kBottomLeft, kTopLeft});
    // One unbroken drag, but it reaches the bottom left before the bottom right, so the order is
    // wrong.
    Drag({kTopLeft, kTopRight, kBottomLeft, kBottomRight, kBottomLeft, kTopLeft});
    EXPECT_FALSE(Service()->IsVisible());

    Drag(kGesture);
    EXPECT_THAT(Texts(), Contains("TesterGUI started with 8 foldouts."));
    // While the overlay is open the game has no current event system, and therefore gets no input.
    EXPECT_FALSE(EventSystem::Current());
    PressEscape();
    EXPECT_THAT(Texts(), ElementsAre());
    EXPECT_TRUE(EventSystem::Current());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("TesterGUIVisibilityKey", -1), 0);
}

TEST_F(OverlayTest, ReopensAtTheNextStartWithItsLastPanel) {
    Prefs::Open();
    Open();
    Tap({"Time"});
    RestartProcess();
    Prefs::Open();
    // Nothing opens the overlay after the restart, so both its visibility and its panel must come
    // from what was stored.
    StartSdk();
    Step(4);
    EXPECT_THAT(Texts(), Contains("Freeze time"));
}

TEST_F(OverlayTest, TheRemoteSwitchOverridesTheShippedSettingWhenItCanBeRead) {
    // "False" and "true" override the shipped setting in either direction. "yes" cannot be read as
    // a switch, so the shipped setting decides in both of its rows, and "late" has not answered
    // when the check is made.
    const struct {
        const char* remote;
        bool disabled, opens;
    } cases[] = {{"False", false, false},
                 {"true", true, true},
                 {"yes", false, true},
                 {"yes", true, false},
                 {"late", false, true}};
    Register<FakeRemoteConfig>();
    for (const auto& [remote, disabled, opens] : cases) {
        SCOPED_TRACE(remote);
        RestartProcess();
        FakeRemoteConfig::value = remote;
        // Doubled braces are literal ones in a fmt format, and a bool prints as true or false,
        // which is valid JSON.
        ConfigureOverlay(fmt::format(R"("generalConfiguration": {{"disableTesterGUI": {}}})", disabled));
        // Marks the overlay as open in the last session, so it shows itself at the start if it is
        // allowed to.
        Prefs::SetInt("TesterGUIVisibilityKey", 1);
        StartSdk();
        Wait(4);
        EXPECT_EQ(Service()->IsVisible(), opens);
        Service()->Hide();
        // Hiding it and drawing the gesture shows that the switch also governs opening by hand.
        Drag(kGesture);
        engine::Console::Log("a new line");
        Step();
        // The bool compares as 1 or 0: the new line must be visible exactly once if the overlay
        // may open, and not at all otherwise.
        EXPECT_EQ(std::ranges::count(Texts(), "a new line"), opens);
    }
}

TEST_F(OverlayTest, TheVersionCheckReportsFailuresAndMarksModules) {
    const std::string route = "/api/v2/modules/version-report";
    LoopbackServer server;
    Open();
    // The button's caption is the outcome of the check before it, so the calls below form a chain.
    // The empty address leaves "No response", the unreachable one leaves "Exception while getting
    // response.", and the broken JSON leaves "No response" again. Changing the order breaks the
    // captions.
    const auto check = [](const std::string& url, std::string_view button) {
        TesterGUIConfigNode::Current()->installerUrl = url;
        Tap({button});
        EXPECT_TRUE(StepUntil([] { return std::ranges::count(Texts(), "Awaiting response....") == 0; }));
    };
    Tap({"Core Module Versions"});
    check("", "Check online for updates");
    check(LoopbackServer::UnreachableUrl(), "No response");
    server.On(route, {.body = "{broken"});
    check(server.Url(), "Exception while getting response.");
    // The unknown module must be passed over. From 1 January to 5 February is 35 days, shown as 5
    // weeks, and a null statusDetails becomes "No known major issues".
    server.On(route, {.body = R"({"entries": [{"moduleId": "unknown"},
        {"moduleId": "velmora_assets", "status": 3, "statusDetails": "Crashes", "newerPublicVersionsCount": 3,
         "currentVersionReleaseDate": "2030-01-01T00:00:00Z", "latestNewerPublicVersionReleaseDate": "2030-02-05T00:00:00Z"},
        {"moduleId": "velmora_core", "currentVersion": "4", "statusDetails": null}]})"});
    check(server.Url(), "No response");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Crashes", "Module is 3 versions behind (5 weeks older than newest) ",
                                                "Core [4] (No known major issues)"}));
    // The first two checks never reached this server, so request 0 belongs to the broken answer.
    // The body is compared as text, which fixes its line breaks and tabs too.
    EXPECT_THAT(server.Requests().at(0).body, testing::StartsWith("{\"entries\": [\n{\n\t\"moduleId\": \""));
    EXPECT_THAT(server.Requests().at(0).body, testing::EndsWith("\t\"stream\": \"public\"\n}\n]}"));
}

TEST_F(OverlayTest, AMissingLayoutOrServiceLeavesTheGamePlayable) {
    StartSdk(kGame);
    // Takes the services away while the scene keeps running, so ShowStatic finds nothing to show
    // and may only log.
    Core::Deinitialize();
    Step(2);
    TesterGUIDocumentHandler::ShowStatic();
    EXPECT_TRUE(WasLogged("[TesterGUI] Could not show UI Document."));
    EXPECT_TRUE(EventSystem::Current());

    RestartProcess();
    ConfigureOverlay(R"("displayConfiguration": {"uxmlFileName": "none"})");
    StartSdk(kGame);
    Service()->Show();
    // The layout is missing, so showing fails, and it must not leave the game's input switched
    // off.
    EXPECT_TRUE(WasLogged("[TesterGUIDocumentHandler:CheckDocument] Failed to load UXML Layout."));
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(OverlayTest, AFailingPanelHarmsNoOtherAndSubscriptionsEndWithEachOpening) {
    Register<ListeningFoldout, BrokenFoldout>();
    Open();
    EXPECT_TRUE(WasLogged("cannot be made"));
    EXPECT_EQ(Service()->ToolFoldouts().front()->Name(), "alpha");
    Tap({"alpha"});
    // The panel is tapped only once, before the loop; later openings bring it back by themselves
    // and fill it again. The count must return to 1 each time, not grow to 2 and 3.
    for (int opening = 0; opening < 3; ++opening) {
        EXPECT_THAT(Texts(), Contains("no such service"));
        EXPECT_EQ(moduleEvent->Count(), 1);
        PressEscape();
        EXPECT_EQ(moduleEvent->Count(), 0);
        Open();
    }
}

TEST_F(OverlayTest, ItsHeadStaysWithinReachAtEveryScale) {
    for (const char* dpi : {"30", "300", "nonsense"}) {
        Prefs::SetString("TesterGuiPrefs_TESTERGUI_DPI", dpi);
        Open();
        // The slider's rectangle is valid only after layout, and the drag below starts from its
        // centre.
        Document().UpdateLayout();
        const engine::Rect slider = Document().Root()->Find("ScreenScaleSlider")->Resolved().rect;
        // Dragging to x = 720 takes the slider to its maximum of 300 from whatever scale was
        // stored.
        Drag({slider.Center(), {720, slider.Center().y}});
        EXPECT_EQ(FloatParam("TESTERGUI_DPI").Value(), 300) << dpi;
        PressEscape();
        // The drag changed the stored scale, so it is put back before checking that Close can be
        // tapped at that scale.
        Prefs::SetString("TesterGuiPrefs_TESTERGUI_DPI", dpi);
        Open();
        Tap({"Close"});
        EXPECT_FALSE(Service()->IsVisible()) << dpi;
    }
    EXPECT_TRUE(WasLogged("Failed to parse stored value for key TesterGuiPrefs_TESTERGUI_DPI=nonsense"));
}

TEST_F(OverlayTest, TheGraphOutlastsTheOverlayButNotACoreReinit) {
    // A frame at 60 FPS lasts 16.7 ms, which rounds to 17. Low and high agree because the test's
    // frames are even.
    const std::string figures = "Low: 17ms/60 FPS High: 17ms/60 FPS";
    Open(kGame);
    Tap({"FPS Counter", "Show Fps Counter"});
    PressEscape();
    Wait(5);
    EXPECT_THAT(Texts(), Contains(figures));
    const engine::Bitmap graph = Core::GetService<FpsCounterService>()->Displayer().Texture()->GetBitmap();
    // The three columns span the graph's width. Full green in row 34 but not in row 33 puts the
    // edge at the same height in each.
    for (int x : {0, 100, 239}) EXPECT_TRUE(graph.At(x, 34).g == 255 && graph.At(x, 33).g != 255) << x;

    Open();
    Scene::Load("SdkTest");
    Wait(0.6);
    // The game's input is on again after the scene was loaded, and this tap turns it off while the
    // overlay stays open.
    Tap({"Game input is on"});
    EXPECT_FALSE(EventSystem::Current());
    // Must read as false after the reinit, which proves that the old service is gone and not
    // merely hidden.
    const engine::Ref<TesterGUIService> old = Service().get();
    Tap({"Cleanup", "Core Reinit"});
    Step(6);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Service()->IsVisible());
    EXPECT_THAT(Texts(), Not(Contains(figures)));
    PressEscape();
    // The new service has to give back the input that was switched off under the old one.
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(OverlayTest, TheCrashTestIsReportedBeforeTheProcessEnds) {
    std::vector<std::string> steps;
    // Both hooks write to one list, so the order of report and end can be compared. Replacing
    // EndProcess also keeps the test process alive.
    CrashTest::Uncaught->Add([&](const std::string& message) { steps.push_back(message); });
    *CrashTest::EndProcess = [&] { steps.push_back("end"); };
    Open();
    // Cancelling comes first and must add nothing, or the list would hold more than its two
    // entries.
    Tap({"Cleanup", "CrashTest", "Cancel", "CrashTest", "Confirm"});
    EXPECT_THAT(steps, ElementsAre("This is a test crash, ignore.", "end"));
}

TEST_F(OverlayTest, InspectorsAndCustomParametersEditTheSceneAndSurviveItsReload) {
    Register<Dial>();
    ConfigureOverlay(R"("enabledStatusConfiguration": {"foldoutStatus": [
        {"foldoutName": "BasicInspectorFoldout", "enabled": true}, {"foldoutName": "InspectorFoldout", "enabled": true}]})");
    Open(R"(<Node name="Thing"><Dial/><Camera/></Node>)");
    const auto dial = Scene::Find<Dial>();
    Tap({"Custom Params"});
    EXPECT_THAT(Texts(), Contains("[Thing] Level"));
    EXPECT_EQ(dial->level, 20);

    Tap({"Basic Inspector", "Thing ", "[Components (3)]", "[Dial]", "lit", "Spin"});
    // -2.9 becomes -2, so the fraction is cut towards zero; rounding down would give -3.
    FieldOf<panels::Slider>("steps").SetValue(-2.9f);
    EXPECT_TRUE(dial->lit && dial->level == 3 && dial->steps == -2);

    Tap({"Basic Inspector", "Inspector", "Thing ", "[Components (3)]"});
    // Dial has no foldout of its own in this inspector, so a notice stands in its place.
    EXPECT_THAT(Texts(), Contains("[Dial] Component foldout not declared"));
    FieldOf<panels::Slider>("Fov").SetValue(90);
    // The 9 ends up as 2, so the slider limits what reaches the node.
    FieldOf<panels::Slider>("Pos Y").SetValue(9);
    EXPECT_EQ(Scene::Find<engine::Camera>()->fieldOfView, 90);
    EXPECT_EQ(dial->GetNode()->LocalPosition().y, 2);

    // Loading replaces the objects these sliders were made for. Setting a value afterwards must do
    // no harm, and dial must not be used past this point.
    Scene::Load("SdkTest");
    Step();
    for (const char* caption : {"steps", "Fov", "Pos Y"}) EXPECT_NO_THROW(FieldOf<panels::Slider>(caption).SetValue(1));
}

TEST_F(OverlayTest, WidgetsRememberTheirValuesAndLogsKeepTheLatestLines) {
    ElementFactory factory;
    Prefs::SetString("TesterGuiPrefs_speed", "3");
    const SliderPtr slider = factory.GetSlider("Speed", "speed", 0.5f, {});
    // The stored 3 becomes the upper end, so the remembered value fits on the slider.
    EXPECT_EQ(slider->High(), 3);
    slider->SetValue(1.5f);
    EXPECT_EQ(Prefs::GetString("TesterGuiPrefs_speed"), "1.5");
    factory.GetToggle("Mute", "mute", {}, false)->SetValue(true);
    // A second toggle with the same key starts with the stored value, and FAIL shows that
    // restoring it does not run the callback.
    EXPECT_TRUE(factory.GetToggle("Mute", "mute", [](bool) { FAIL(); }, false)->Value());

    const auto log = factory.AddLogFoldout("");
    log->SetLogTimes(false);
    // Twelve entries leave ten lines plus a notice, 11 labels in all. Entries 1 and 2 are dropped,
    // so 3 comes first, while the title still counts all 12.
    for (int i = 1; i <= 12; ++i) log->LogSent(std::to_string(i));
    const auto lines = log->Foldout()->Content().FindAll<panels::Label>();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_THAT(lines[0]->Text(), HasSubstr("2 lines removed"));
    EXPECT_EQ(lines[1]->Text(), "→ 3");
    EXPECT_EQ(log->Foldout()->Text(), "Logs (12)");
}

TEST_F(OverlayTest, EventLogsKeepTheLatestTwentyEventsUnderTheirTitles) {
    ElementFactory factory;
    Velmora::BusinessLogic::EventHistory tracker("IapRevenueTracking");
    Velmora::Advertisements::Selectors::EventHistory selector("Rewarded");
    for (const auto& [log, title] :
         {std::pair<EventLog*, std::string>{&tracker, "Iap Revenue Tracking"}, {&selector, "Rewarded"}}) {
        // The foldout is fetched before anything is logged, so the later checks also show that it
        // updates in place.
        const FoldoutPtr foldout = log->GetVisualElement(factory);
        EXPECT_EQ(foldout->Text(), title + " Event Log");
        EXPECT_EQ(foldout->Content().FindAll<panels::Label>().front()->Text(), "Nothing logged yet.");

        for (int event = 1; event <= 21; ++event) log->AddToHistory(std::to_string(event));
        EXPECT_EQ(foldout->Text(), title + " Event Log (21)");
        const auto lines = foldout->Content().FindAll<panels::Label>();
        // One notice and two labels for each of the 20 kept events make 41. Event 1 is removed, so
        // the text of event 2 is at index 2, the second label of its pair.
        ASSERT_EQ(lines.size(), 1 + 2 * 20u) << title;
        EXPECT_EQ(lines[0]->Text(), "(1 earlier entries removed)");
        EXPECT_EQ(lines[2]->Text(), "2");
        EXPECT_EQ(lines.back()->Text(), "21");
    }
}

}  // namespace
