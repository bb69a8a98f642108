/*
 * Checks where nodes end up on a canvas of 720 by 1280 and when layouts run again. Most tests
 * build a screen from XML, change something and compare rectangles given as left, bottom, width
 * and height. Others count arrangements, or follow label keys and theme styles through clones and
 * overrides. A step or an explicit flush has to come between a change and the check where a layout
 * must run again.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/LoadError.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/InterfaceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsPlaceNodesEvenWhileHiddenAndFollowTheirParent) {
    Show(R"(<Node name="Panel" anchor="bottom" height="400" active="false">
              <Node name="Corner" anchor="top-right" inset="16" size="80"/>
              <Node name="Plain"><Node name="Half" anchor="0.5 0 1 1" inset="10 20"/></Node>
            </Node>)");
    // From the right edge 720 - 16 - 80 = 624, and from the panel's top 400 - 16 - 80 = 304.
    EXPECT_THAT(Bounds("Corner"), ElementsAre(624, 304, 80, 80));
    // The inset applies to the edges on the parent's border: the right one moves in by 10, while
    // the left one at the middle stays at 360.
    EXPECT_THAT(Bounds("Half"), ElementsAre(360, 20, 350, 360));

    At("Panel")->Get<RectTransform>()->SetHeight(600);
    EXPECT_THAT(Bounds("Corner"), ElementsAre(624, 504, 80, 80));
    EXPECT_THAT(Bounds("Half"), ElementsAre(360, 20, 350, 560));

    const auto spark = At("Panel")->AddChild("Spark");
    spark->SetPosition({100, 200, 0});
    At("Panel")->SetActive(true);
    Step();
    // A position set by hand while hidden must survive the first layout after showing.
    EXPECT_EQ(spark->Position(), Vec3(100, 200, 0));
}

TEST_F(LayoutTest, RowsShareTheirLengthAndGridsWrap) {
    Show(R"(<Row name="Row" anchor="bottom" height="100" padding="10" spacing="20">
              <Node name="Fixed" size="60 40"/><Node name="One"/><Node name="Off" active="false"/><Node name="Two" grow="2"/>
            </Row>
            <Grid name="Grid" anchor="top" columns="2" cell="0 50" spacing="20" fit="height">
              <Node name="A"/><Node name="B"/><Node name="C"/>
            </Grid>)");
    EXPECT_THAT(Bounds("Fixed"), ElementsAre(10, 30, 60, 40));
    // The row has 700 units inside its padding. Less 60 for Fixed and two gaps of 20, 600 remain,
    // shared 1 to 2 as 200 and 400. The hidden node takes neither a share nor a gap.
    EXPECT_THAT(Bounds("One"), ElementsAre(90, 10, 200, 80));
    EXPECT_THAT(Bounds("Two"), ElementsAre(310, 10, 400, 80));
    // Two rows of 50 and a gap of 20 make 120. A cell width of 0 divides the rest: (720 - 20) / 2
    // = 350.
    EXPECT_THAT(Bounds("Grid"), ElementsAre(0, 1160, 720, 120));
    EXPECT_THAT(Bounds("B"), ElementsAre(370, 1230, 350, 50));
    EXPECT_THAT(Bounds("C"), ElementsAre(0, 1160, 350, 50));
}

TEST_F(LayoutTest, AChangeDeepInsideResizesEveryFittedAncestor) {
    Show(R"(<Column name="Popup" width="300" fit="height">
              <Column name="Body"><Label name="Text" text="Short"/><Node name="Extra" height="70"/></Column>
            </Column>)");
    // The line height depends on the font, so it is read from the layout and used as the unit
    // below.
    const long line = Bounds("Text")[3];
    EXPECT_EQ(Bounds("Popup")[3], line + 70);

    At("Extra")->SetActive(false);
    Step();
    EXPECT_EQ(Bounds("Popup")[3], line);

    At("Popup")->SetActive(false);
    At("Text")->Get<Label>()->SetText("A text that is much too long for a single line of this popup");
    At("Popup")->SetActive(true);
    // Arranges right away, without a frame, and must pick up the text that changed while the popup
    // was hidden.
    Layout::Flush();
    EXPECT_GT(Bounds("Popup")[3], 2 * line);
    EXPECT_FALSE(At("Text")->Get<Label>()->Overflows());
}

TEST_F(LayoutTest, NothingIsArrangedWhileNothingChanges) {
    struct Counting : Layout {
        float PreferredWidth() const override { return 0; }
        float PreferredHeight(float) const override { return 0; }
        void Arrange(const Rect&) override { ++count; }
        int count = 0;
    };
    Show(R"(<Node name="List"><Node name="Card"><Label name="Price"/></Node></Node>)");
    const auto layout = At("List")->Add<Counting>();
    Step();
    const int settled = layout->count;
    At("Price")->Get<Label>()->SetText("12");
    At("List")->SetLocalPosition({0, 50, 0});
    Step(5);
    // Neither new text further down nor moving the list changes the arrangement of its children.
    EXPECT_EQ(layout->count, settled);

    for (int i = 0; i < 10; ++i) At("List")->AddChild("More");
    Step();
    // Ten additions in one frame are gathered into a single arrangement.
    EXPECT_EQ(layout->count, settled + 1);
}

TEST_F(LayoutTest, KeysFollowTheLanguageAlsoInClones) {
    std::string word = "Yes";
    // Reads word by reference, so changing it and calling Retranslate acts like a change of
    // language.
    Label::SetTranslator([&](std::string_view key) { return key == "yes" ? std::optional(word) : std::nullopt; });
    Show(R"(<Label name="Keyed" key="yes" align="left" fontSize="31"/><Label name="Plain" key="yes"/>)");
    const auto clone = Instantiate(At("Keyed")->Get<Label>(), canvas_);
    At("Plain")->Get<Label>()->SetText("42");
    word = "Oui";
    Label::Retranslate();
    EXPECT_EQ(clone->Text(), "Oui");
    EXPECT_EQ(clone->Format(), At("Keyed")->Get<Label>()->Format());
    // Setting a text by hand detaches the label from its key, so Retranslate leaves it alone.
    EXPECT_EQ(At("Plain")->Get<Label>()->Text(), "42");
    EXPECT_THROW(clone->SetKey("nope"), std::invalid_argument);
}

TEST_F(LayoutTest, ThemeStylesBuildOnEachOtherAndMistakesNameTheirLine) {
    Resources::AddFile("ui/theme.xml", R"(<Theme><Color name="sea" value="#0000FF"/>
        <Box name="base" fill="sea/0.5" radius="9"/><Box name="framed" style="base" border="2"/></Theme>)");
    Show(R"(<Box name="Card" style="framed" radius="4"/>)");
    const BoxStyle& look = At("Card")->Get<Box>()->look;
    // The fill comes from base through framed: the colour sea at half opacity.
    EXPECT_EQ(look.fill, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(look.borderWidth, 2);
    // The node's own attribute wins over the 9 inherited from base.
    EXPECT_EQ(look.radius, 4);

    // Starts afresh so that the second theme is read in place of the first.
    RestartProcess();
    Resources::AddFile("ui/theme.xml", "<Theme>\n<Box name='a' radios='9'/></Theme>");
    EXPECT_THAT([] { Box().SetStyle("a"); },
                testing::ThrowsMessage<LoadError>(HasSubstr("theme.xml:2: Box has no 'radios'")));
}

}  // namespace
