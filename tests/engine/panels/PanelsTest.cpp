/*
 * Exercises panel documents from layout text to pointer input. Open builds a document and steps a
 * frame, the tests then change its elements or feed input, and the outcome is read from
 * rectangles, values or a list of events heard. Positions are in canvas units, 720 wide and 1280
 * high with y pointing up, so the first row of a layout has the highest y.
 */
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/panels/Document.h"
#include "engine/panels/Fields.h"
#include "engine/panels/ScrollView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "tests/support/EngineTest.h"

using engine::InputFeed, engine::Rect, engine::Ref, engine::Scene, engine::Vec2;
using namespace engine::panels;
using testing::ElementsAre;

namespace {

// A document whose units are those of the canvas.
class PanelsTest : public EngineTest {
protected:
    // Wraps the body in a Panel element and steps one frame before handing out the root. The root
    // belongs to the document, which document_ keeps track of for the other helpers.
    Element& Open(const std::string& body = {}) {
        document_ = Scene::Add("Panel")->Add<Document>();
        document_->settings.referenceDpi = PanelSettings::kCanvasDpi;
        document_->settings.sortingOrder = 10;
        document_->SetLayout(std::make_shared<LayoutFile>("<Panel>" + body + "</Panel>"));
        Step();
        return *document_->Root();
    }
    Rect RectOf(const Element& element) {
        // Laying out first makes the rectangle reflect changes made since the last frame.
        document_->UpdateLayout();
        return element.Resolved().rect;
    }
    // Press, move and release fall in separate frames, so the widgets see them as successive
    // events. A tap is a drag that ends where it began.
    static void Drag(Vec2 from, Vec2 to) {
        InputFeed::Press(0, from);
        Step();
        InputFeed::Move(0, to);
        Step();
        InputFeed::Release(0, to);
        Step(2);
    }
    static void Tap(Vec2 point) { Drag(point, point); }
    // Taps the first part with this text that has a point to tap. A matching part without one is
    // passed over, and if none is left the test fails.
    void Tap(std::string_view text) {
        for (const auto& part : document_->Parts()) {
            if (part.text == text && part.point) return Tap(*part.point);
        }
        ADD_FAILURE() << text << " cannot be reached";
    }

    Ref<Document> document_;
};

TEST_F(PanelsTest, FlexLayout) {
    Element& root = Open(R"(
        <Style> .row { flex-direction: row; height: 100; padding: 10; } .row .wide { width: 25%; } </Style>
        <Element class="row">
          <Element name="percent" class="wide"/>
          <Element name="hidden" style="display: none; width: 50"/>
          <Element name="grown" style="flex-grow: 1; margin: 5; height: 20; align-self: center"/>
          <Element name="corner" style="position: absolute; right: 4; bottom: 4; width: 5vw; height: 10"/>
        </Element>
        <Element style="flex-direction: row">
          <Element name="floor" style="width: 720; min-width: 500; height: 10"/><Element name="shrunk" style="width: 720"/>
        </Element>
        <Element style="flex-direction: row; flex-wrap: wrap">
          <Element style="width: 400; height: 10"/><Element name="wrapped" style="width: 400; height: 10"/>
        </Element>)");
    // The row's padding leaves 700 units, so 25% is 175 and "percent" spans 10 to 185. "grown"
    // takes the rest less its margins, 190 to 705, as the hidden element uses no room. "corner" is
    // placed from the row's edge, not its padding: 5vw of 720 is 36, hence 680 to 716. Two widths
    // of 720 would shrink to 360 each, but "floor" stops at 500 and leaves 220 to "shrunk". The
    // second 400 does not fit beside the first and wraps below it.
    const std::pair<const char*, Rect> expected[] = {
        {"percent", {{10, 1190}, {185, 1270}}}, {"grown", {{190, 1220}, {705, 1240}}},
        {"corner", {{680, 1184}, {716, 1194}}}, {"floor", {{0, 1170}, {500, 1180}}},
        {"shrunk", {{500, 1170}, {720, 1180}}}, {"wrapped", {{0, 1150}, {400, 1160}}}};
    for (const auto& [name, rect] : expected) EXPECT_EQ(RectOf(*root.Find(name)), rect) << name;
}

TEST_F(PanelsTest, AFaultyLayoutIsRejected) {
    for (const char* body : {"<Nothing/>", "<Label colour='red'/>", "<Label style='width: wide'/>",
                             "<Style>.a { colour: white; }</Style>", "<Style>a { width: 1; }</Style>", "<Label>"}) {
        EXPECT_THROW(LayoutFile(std::string("<Panel>") + body + "</Panel>"), std::invalid_argument) << body;
    }
}

TEST_F(PanelsTest, WidgetsAnswerThePointerAndTellOnlyOfChanges) {
    Element& root = Open();
    std::vector<std::string> heard;
    const auto foldout = root.Add<Foldout>("More");
    foldout->Add<Toggle>("Switch")->changed.Add([&](bool on) { heard.push_back(on ? "on" : "off"); });
    root.Add<DropdownField>("Pick", std::vector<std::string>{"a", "b"})->changed.Add([&](auto& to) {
        heard.push_back(to);
    });
    const auto field = root.Add<TextField>("Type", "é");
    const auto slider = root.Add<Slider>("", 10, 20);
    const auto button = root.Add<Button>("Go");
    // The handler clears the tree that holds the button, so the click must survive the removal of
    // its own sender.
    button->clicked.Add([&] { heard.push_back("go"), root.Clear(); });

    // The order matters: "Switch" can be reached only after "More" has unfolded, and "b" only
    // after "Pick" has opened its choices. The tap on "Type" gives the text field the keyboard.
    for (const char* text : {"More", "Switch", "Pick", "b", "Type"}) Tap(text);
    // "é" is two bytes in UTF-8, and one Backspace has to remove both.
    InputFeed::KeyDown(engine::Key::Backspace);
    InputFeed::Text("水");
    Step();
    EXPECT_EQ(field->Value(), "水");
    // The toggle is already on from the tap, so this changes nothing and must not be heard.
    root.Find<Toggle>()->SetValue(true);
    Drag(RectOf(*slider).Center(), {720, RectOf(*slider).Center().y});
    EXPECT_EQ(slider->Value(), 20);
    root.SetEnabled(false);
    // Go is disabled here through its parent, so this tap adds no "go" to the list.
    Tap(RectOf(*button).Center());
    root.SetEnabled(true);
    Tap("Go");
    EXPECT_THAT(heard, ElementsAre("on", "b", "go"));
}

TEST_F(PanelsTest, DraggingScrollsWithinTheContentAndClicksNothing) {
    const auto view = Open().Add<ScrollView>();
    for (int i = 0; i < 20; ++i) view->Add<Button>("row", [] { FAIL(); })->style.Parse("height: 100; margin: 0");
    // Moving up by 300 scrolls by 300. The press lands on a row, whose handler would fail the test
    // if the drag counted as a click.
    Drag({100, 150}, {100, 450});
    document_->UpdateLayout();
    EXPECT_EQ(view->Offset(), 300);
    InputFeed::Wheel(-50);
    Step();
    document_->UpdateLayout();
    // Twenty rows of 100 make 2000, and the view shows 1280, so the wheel is stopped at 720.
    EXPECT_EQ(view->Offset(), 2000 - 1280);
}

TEST_F(PanelsTest, AListMakesOnlyTheRowsInView) {
    const auto list = Open().Add<ListView>();
    list->style.height = 200;
    int count = 100'000, made = 0;
    list->countItems = [&] { return count; };
    list->makeItem = [&] { return ++made, std::make_shared<Label>(); };
    // Odd rows get a line break and so a second line, which means a row's place cannot be had by
    // multiplying its number by one height.
    list->bindItem = [](Element& row, int i) {
        static_cast<Label&>(row).SetText(std::to_string(i) + (i % 2 ? "\n" : ""));
    };

    list->ScrollToItem(count - 1);
    document_->UpdateLayout();
    const auto rows = list->FindAll<Label>();
    const auto last = std::ranges::find(rows, "99999\n", &Label::Text);
    ASSERT_NE(last, rows.end());
    // The last row's lower edge rests on the list's lower edge, with no gap below.
    EXPECT_NEAR(RectOf(**last).min.y, RectOf(*list).min.y, 0.01);
    EXPECT_LT(made, 20);

    count = 1;
    list->RefreshItems();
    EXPECT_THAT(document_->Parts(), ElementsAre(testing::Field(&engine::Overlay::Part::text, "0")));
}

TEST_F(PanelsTest, SchedulesRunInRealTimeWhileAttachedAndClosingFreesTheTree) {
    auto element = Open().Add<Element>();
    int ticks = 0;
    // The callback holds a copy of the element that owns it, a cycle that closing the document has
    // to break.
    element->ScheduleEvery(100, [&ticks, element] { ++ticks; });
    engine::Time::SetScale(0);
    Wait(0.25);
    element->RemoveFromParent();
    Wait(0.25);
    // Ticks at about 0, 100 and 200 ms make three. The second wait adds none, as the element is
    // detached.
    EXPECT_EQ(ticks, 3);

    // The test gives up its own reference here, so only the tree and the callback still hold the
    // element.
    const Ref<Element> weak = document_->Root()->Add(std::exchange(element, nullptr)).get();
    document_->SetEnabled(false);
    EXPECT_FALSE(weak);
}

TEST_F(PanelsTest, OverlaysCoverACanvasOnlyWhereTheyHaveSomething) {
    const auto game = Scene::Add("Game");
    game->Add<engine::Canvas>();
    const auto events = game->Add<engine::EventSystem>();
    std::vector<std::string> heard;
    game->Add<engine::PointerTrigger>()->onClick.Add([&](auto&) { heard.push_back("game"); });
    Open().Add<Button>("Go", [&] { heard.push_back("panel"); })->style.height = 100;
    engine::Gui::Pass().Add([&] {
        if (engine::Gui::Button({0, 0, 100, 50}, "click")) heard.push_back("gui");
    });
    Step();
    for (bool live : {true, false}) {
        events->SetEnabled(live);
        // The first point lies on the GUI button, the second only on the panel's, and the third on
        // neither, so it reaches the game. With the event system off the game hears nothing, but
        // both overlays still answer.
        for (Vec2 point : {Vec2(50, 1250), Vec2(300, 1250), Vec2(300, 600)}) Tap(point);
    }
    EXPECT_THAT(heard, ElementsAre("gui", "panel", "game", "gui", "panel"));
}

}  // namespace
