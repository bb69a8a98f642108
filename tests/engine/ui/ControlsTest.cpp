/*
 * Builds small screens from XML, sends them a simulated finger or wheel, and checks which controls
 * respond and in what order. Watched controls write their names and pointer events into one
 * string, which is emptied whenever it is read, so each check covers just the latest gesture.
 * Positions are given in canvas units with y rising from the bottom. Scrolling tests also wait for
 * motion to settle before they measure.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/InterfaceTest.h"

using namespace engine;

namespace {

// The centre of a canvas of 720 by 1280, where a node without an anchor or position lies.
constexpr Vec2 kMiddle{360, 640};

class ControlsTest : public InterfaceTest {
protected:
    void Watch(const std::string& name) {
        // Capturing by value copies the string behind the reference, so the callback does not
        // depend on the caller's argument.
        if (const auto button = At(name)->Find<Button>()) button->onClick.Add([=, this] { heard_ += name + " "; });
        if (const auto trigger = At(name)->Find<PointerTrigger>()) {
            trigger->onDown.Add([this](const PointerEvent&) { heard_ += "down "; });
            trigger->onUp.Add([this](const PointerEvent&) { heard_ += "up "; });
        }
    }
    std::string Heard() { return std::exchange(heard_, {}); }
    std::string HeardFromTap(Vec2 point = kMiddle) {
        Tap(point);
        return Heard();
    }

    // A list from 440 to 840 with 600 units more than it can show, whose second row is in the middle of the screen.
    Ref<ScrollView> ShowList() {
        // The rows add up to 1000 units against a view of 400. At the top of the list, First
        // covers 740 to 840 and Buy 540 to 740.
        Show(R"(<ScrollView name="List" size="400"><Column name="Content" anchor="top" fit="height">
                  <Node name="First" height="100"/>
                  <Box name="Buy" height="200"><Button/><PointerTrigger/></Box>
                  <Box name="Last" height="700"><Button/></Box>
                </Column></ScrollView>)");
        Watch("Buy");
        Watch("Last");
        return At("List")->Get<ScrollView>();
    }

    std::string heard_;
};

TEST_F(ControlsTest, AButtonHasThreeSeparateSwitches) {
    Show(R"(<Box name="Card"><Button/>
              <Box name="Behind" size="200"><Button/></Box>
              <Box name="Buy" size="200"><Button/><Label name="Text" text="Buy"/></Box>
            </Box>)");
    for (const char* name : {"Card", "Behind", "Buy"}) Watch(name);
    const auto buy = At("Buy")->Get<Button>();
    EXPECT_EQ(HeardFromTap(), "Buy ");
    buy->interactable = false;
    // A button that is not interactable still swallows the tap.
    EXPECT_EQ(HeardFromTap(), "");
    buy->SetEnabled(false);
    // A disabled button lets the tap go on to its parent, because its image is still hit.
    EXPECT_EQ(HeardFromTap(), "Card ");
    buy->GetImage()->hitTest = false;
    // With the image no longer hit, the tap falls through to the sibling underneath.
    EXPECT_EQ(HeardFromTap(), "Behind ");
}

TEST_F(ControlsTest, OrderGroupsAndTheEventSystemDecideWhoIsReached) {
    Show(R"(<Canvas name="Lifted" sortingOrder="1" size="100"><Button/></Canvas>
            <Box name="Popup" size="400"><CanvasGroup/><Button/></Box>
            <Image name="Hand" sprite="emoji:👆"/>)");
    Watch("Lifted");
    Watch("Popup");
    // The sorting order outranks the place in the tree. The hand comes last, yet it does not catch
    // the tap.
    EXPECT_EQ(HeardFromTap(), "Lifted ");
    At("Lifted")->Get<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(HeardFromTap(), "Popup ");
    At("Popup")->Get<CanvasGroup>()->interactable = false;
    // A group that is not interactable still blocks what lies behind it, until blocksTaps is
    // cleared as well.
    EXPECT_EQ(HeardFromTap(), "");
    At("Popup")->Get<CanvasGroup>()->blocksTaps = false;
    EXPECT_EQ(HeardFromTap(), "Lifted ");
    EXPECT_TRUE(EventSystem::IsPointerOverInterface());
    EXPECT_FALSE(EventSystem::IsOverInterface({10, 10}));
    EventSystem::Current()->SetEnabled(false);
    EXPECT_EQ(HeardFromTap(), "");
}

TEST_F(ControlsTest, AMaskClipsWhatIsDrawnAndTappedButALiftedCanvasEscapesIt) {
    Show(R"(<Node name="Window" size="200"><Mask/>
              <Box name="Inside" size="400" fill="#FF0000"><Button/></Box>
              <Canvas name="Lifted" sortingOrder="1"><Box name="Outside" pos="0 150" size="100" fill="#00FF00"><Button/></Box></Canvas>
            </Node>)");
    Watch("Inside");
    Watch("Outside");
    const Bitmap picture = Renderer::Capture();
    // Bitmap rows count from the top and points from the bottom: in a picture 1280 high, y 790 is
    // row 489.
    const auto pixelAt = [&](Vec2 point) { return picture.At(int(point.x), picture.Height() - 1 - int(point.y)); };

    // The window spans 260 to 460 across and 540 to 740 up. The second point lies on the red box
    // but outside the window, the third on the green box above it.
    const Vec2 inside = kMiddle, clipped{200, 640}, lifted{360, 790};
    EXPECT_EQ(pixelAt(inside), (Pixel{255, 0, 0, 255}));
    EXPECT_NE(pixelAt(clipped), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(lifted), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(HeardFromTap(inside), "Inside ");
    EXPECT_EQ(HeardFromTap(clipped), "");
    EXPECT_EQ(HeardFromTap(lifted), "Outside ");
}

TEST_F(ControlsTest, UpAlwaysFollowsDownButOnlyATapClicks) {
    ShowList();
    EXPECT_EQ(HeardFromTap(), "down up Buy ");

    Press(kMiddle);
    // Buy ends at x 560, so this leaves it sideways without scrolling the vertical list.
    Move({700, 640});
    Release({700, 640});
    EXPECT_EQ(Heard(), "down up ") << "released elsewhere";

    Press(kMiddle);
    At("Buy")->SetActive(false);
    Release(kMiddle);
    // The up event still reaches a node hidden during the press, so a pressed look can be undone.
    EXPECT_EQ(Heard(), "down up ") << "hidden meanwhile";
    At("Buy")->SetActive(true);

    Press(kMiddle);
    Move({360, 670});
    // Once the drag becomes a scroll, up is sent at once, so the later release adds nothing.
    EXPECT_EQ(Heard(), "down up ") << "the list took over";
    Release({360, 670});
    EXPECT_EQ(Heard(), "");
    // Last extends down to this point, but the list shows nothing below 440.
    EXPECT_EQ(HeardFromTap({360, 300}), "") << "clipped away";
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
    ShowList();
    // Runs after the listener from Watch, so the click is noted before the list and the button
    // inside it are destroyed.
    At("Buy")->Get<Button>()->onClick.Add([this] { At("List")->Destroy(); });
    EXPECT_EQ(HeardFromTap(), "down up Buy ");
    EXPECT_EQ(HeardFromTap(), "");
}

TEST_F(ControlsTest, AListCoastsSpringsBackAndTakesTheWheel) {
    const auto list = ShowList();
    Press(kMiddle);
    for (int y = 660; y <= 740; y += 20) Move({360, y});
    Release({360, 740});
    const float released = list->VerticalPosition();
    Wait(3);
    // Position 1 is the top and 0 the bottom. A drop of 0.2 is 120 of the 600 hidden units,
    // covered after the finger has gone.
    EXPECT_LT(list->VerticalPosition(), released - 0.2f);
    EXPECT_FALSE(list->IsMoving());

    InputFeed::Wheel(2);
    Step(2);
    Tap(kMiddle);
    EXPECT_FALSE(list->IsMoving()) << "a touch stops it";

    list->SetVerticalPosition(1);
    Press(kMiddle);
    Move({360, 340});
    // Unresisted, a pull of 300 would bring First down to 440. The list yields less beyond its end
    // and springs back on release.
    EXPECT_THAT(Bounds("First")[1], testing::AllOf(testing::Lt(740), testing::Gt(600)));
    Release({360, 340});
    Wait(2);
    EXPECT_EQ(Bounds("First")[1], 740);

    // Moves the pointer over the list without pressing, since the wheel acts without a touch.
    InputFeed::Move(0, kMiddle);
    InputFeed::Wheel(-20);
    Step(3);
    EXPECT_EQ(Input::TouchCount(), 0);
    Wait(3);
    EXPECT_NEAR(list->VerticalPosition(), 0, 0.01f);

    // The content falls from 1000 to 300 units, less than the view, so the list must return from
    // its bottom to the top.
    At("Last")->SetActive(false);
    Wait(2);
    EXPECT_EQ(Bounds("First")[1], 740) << "the content shrank";
}

TEST_F(ControlsTest, TogglesAndSlidersReportOnlyChanges) {
    Show(R"(<Toggle name="Sound" anchor="top" size="100" on="true"><Node name="On"/><Node name="Off"/></Toggle>
            <Slider name="Speed" size="400 60" value="15" max="20" wholeNumbers="true">
              <Box name="Fill"/><Box name="Handle" size="40"/>
            </Slider>)");
    At("Sound")->Get<Toggle>()->onChange.Add([this](bool on) { heard_ += on ? "on " : "off "; });
    At("Speed")->Get<Slider>()->onChange.Add([this](float value) { heard_ += fmt::format("{} ", value); });
    EXPECT_FALSE(At("Off")->Active());
    EXPECT_EQ(HeardFromTap({360, 1230}), "off ");
    EXPECT_TRUE(At("Off")->Active());

    EXPECT_EQ(At("Fill")->Get<Image>()->fillAmount, 0.75f);
    Press(kMiddle);
    // Two units to the right give 10.1, which rounds to 10 again and is not reported.
    Move({362, 640});
    // The drag goes on outside the slider, and the value is held at the maximum of 20, with the
    // handle at the right end, x 560.
    Move({700, 300});
    Release({700, 300});
    EXPECT_EQ(Heard(), "10 20 ");
    EXPECT_EQ(At("Handle")->Position().x, 560);
}

}  // namespace
