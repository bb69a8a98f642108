/*
 * Tests the script commands, random play and the crawl of the driver on a small scene written as
 * an asset, instead of the real game. The fixture sets the scene before the game starts, so a test
 * may still replace it in its first lines. Scripts go through RunScript, which returns what they
 * print, and an action that cannot be done is expected as a drive::Failure with its reason.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Bitmap.h"
#include "tests/game/GameTest.h"
#include "tools/driver/Crawl.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class DriverTest : public GameTest {
protected:
    DriverTest() {
        options.scene = "Sample";
        // The popup has no size and so fills the canvas: once active, it covers Open and the list,
        // which several tests rely on.
        WriteAsset("scenes/Sample.xml", R"xml(<Scene><Canvas name="Ui">
            <Box name="Open" anchor="top" size="200 80" fill="#00FF00" onTap="Popup.SetActive(true)">
              <Label name="Text" text="Open &lt;b&gt;it&lt;/b&gt;" color="black" align="left"/>
            </Box>
            <ScrollView name="List" anchor="bottom" height="300"><Column name="Content" anchor="top" fit="height">
              <Repeat count="20"><Box name="Card" height="150"><Button/><Label name="Text" text="Card $i"/></Box></Repeat>
            </Column></ScrollView>
            <Box name="Popup" active="false" fill="black">
              <Label name="Text" text="Hello"/><Node name="Hand" size="0" active="false"/>
            </Box>
          </Canvas></Scene>)xml");
    }
};

TEST_F(DriverTest, ListsAndTapsOnlyWhatAPlayerCanReach) {
    // The centres follow from the layout, with y counted from the bottom. Open is 80 high at the
    // top of 1280, so 1240. The list is 300 high and holds two cards of 150, at 225 and 75, so the
    // other 18 are left out.
    EXPECT_EQ(RunScript("controls  # before the popup"),
              "Ui/Open\t360,1240\tOpen it\n"
              "Ui/List/Content/Card[0]\t360,225\tCard 0\n"
              "Ui/List/Content/Card[1]\t360,75\tCard 1\n");
    RunScript("scroll-to \"Card 17\"\ntap Card[17]\nscroll-to Card[0]\nexpect-text \"Card 0\"");
    // With the popup open, nothing can be pressed, so controls prints nothing and the one line
    // comes from texts.
    EXPECT_EQ(RunScript("tap \"Open it\"\ncontrols\ntexts"), "Ui/Popup/Text\tHello\n");
    RunScript("call Popup.SetActive(false)\nexpect-reachable Open\nmonkey 5");
}

TEST_F(DriverTest, AFailureNamesItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"\ntap Popup", "script:2: \"Popup\" is hidden"},
        {"tap Card", "is not unique"},
        {"tap Card[9]", "is off the screen"},
        {"tap 900,5", "is off the screen"},
        {"tap Nothing", "is neither a node nor a visible text"},
        {"hold Open", "usage: hold TARGET SECONDS"},
        {"dance", "there is no command"},
        {"wait -1", "is not a length of time"},
        {"expect-event Never", "there was no event"},
        {"set A int 9\nexpect A > 10", "A is 9, not > 10"},
        {"tap Open\ntap Open", "is covered by Ui/Popup"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { RunScript(script); }, ThrowsMessage<drive::Failure>(HasSubstr(reason))) << script;
    }

    options.stopsOnException = true;
    // Thrown one second into the wait below, which has to pass it on because stopsOnException is
    // set.
    FindNode("Open")->Add<Component>()->Invoke(1, [] { throw std::runtime_error("boom"); });
    EXPECT_THAT([&] { Wait(2); }, ThrowsMessage<drive::Failure>(HasSubstr("boom")));
    // Takes the exception over, as the fixture would otherwise report it as an error of this test.
    TakeExceptions();
}

TEST_F(DriverTest, RandomPlayFailsOnANumberBelowZeroOrNothingToPress) {
    // A value that was below zero from the start is a damaged save's, which the game has to live with.
    Prefs::SetInt("Spoilt", -7);
    Monkey(3);
    // Falls below zero during play, unlike the value above, so this one has to be reported.
    FindNode("Open")->Add<Component>()->Invoke(1, [] { Prefs::SetInt("Gems", -3); });
    EXPECT_THAT([&] { Monkey(3); }, ThrowsMessage<drive::Failure>(HasSubstr("the saved Gems is -3")));

    Prefs::DeleteKey("Gems");
    Call("Popup.SetActive(true)");
    // Hand is still inactive, so 30 seconds of play run past the limit of 20 without anything to
    // press.
    EXPECT_THAT([&] { Monkey(30); }, ThrowsMessage<drive::Failure>(HasSubstr("no control could be reached for 20 s")));
    // What the game points at can be reached, as on a mini-game's board.
    FindNode("Hand")->SetActive(true);
    Monkey(30);
}

TEST_F(DriverTest, TheSaveAndTheClockOutliveARestart) {
    // A float of 0.1 is not exactly 0.1, so the comparison has to allow for its precision. A key
    // that was never set prints as an empty value.
    EXPECT_EQ(
        RunScript(
            "set Name text \"a b\"\nset Rate float 0.1\naway 3600\nrestart\nexpect Rate == 0.1\nget Name\nget No"),
        "Name=a b\nNo=\n");
    // The hour away has to be in the clock after the restart as well.
    EXPECT_EQ(Clock::Now().Hour(), 13);
}

TEST_F(DriverTest, AShotShowsTheCanvas) {
    Shot(Home() / "shot.png");
    const Bitmap shot = Bitmap::Load(Home() / "shot.png");
    EXPECT_EQ(shot.Size(), glm::ivec2(720, 1280));
    // Image rows count from the top, unlike tap positions. Open spans x 260 to 460 and the first
    // 80 rows, and its label is aligned left, so this point near the right end shows the plain
    // fill.
    EXPECT_EQ(shot.At(440, 40), (Pixel{0, 255, 0, 255}));
}

TEST_F(DriverTest, TheCrawlFindsDeadControlsAndScreensWithoutAWayOut) {
    // Replaces the fixture's scene, which works because the game has not started yet.
    WriteAsset("scenes/Sample.xml", R"xml(<Scene><Canvas name="Ui">
        <Box name="Open" anchor="top" size="200 80" onTap="Popup.SetActive(true)"/>
        <Box name="Lock" anchor="left" size="200 80" onTap="Cage.SetActive(true)"/>
        <Box name="Dead" anchor="right" size="200 80"><Button/></Box>
        <Box name="Name" anchor="bottom" size="200 80" onTap="Title.SetActive(false)"/>
        <Label name="Title" anchor="center" size="200 80" text="nameless"/>
        <Box name="Popup" active="false" fill="black"><Box name="Close" size="100" onTap="Popup.SetActive(false)"/></Box>
        <Box name="Cage" active="false" fill="black"><Box name="Bars" size="100"><Button/></Box></Box>
      </Canvas></Scene>)xml");
    Prefs::SetInt("Kept", 7);
    const drive::CrawlReport report = drive::Crawler(*this, {.depth = 2, .startSeconds = 0.5}).Run();

    // The first screen, the cage and the popup. Name hides a label, which opens no screen but is
    // an effect, so it is not listed as dead.
    ASSERT_EQ(report.screens.size(), 3u);
    EXPECT_EQ(report.screens[1].name, "Ui/Cage");
    EXPECT_EQ(report.screens[1].wayOut, "");
    EXPECT_EQ(report.screens[2].name, "Ui/Popup");
    EXPECT_EQ(report.screens[2].wayOut, "tap Ui/Popup/Close");
    // The cage is the trap: its one button does nothing, so nothing leads out of it.
    EXPECT_EQ(report.Traps(), 1);
    EXPECT_THAT(report.dead, testing::ElementsAre("Ui/Dead\tthe first screen", "Ui/Cage/Bars\tUi/Lock"));
    // Open, Lock, Dead and Name on the first screen, then Close and Bars.
    EXPECT_EQ(report.tapped, 6);
    // The save is left as it was found.
    RunScript("expect Kept == 7\nexpect-reachable Open");
}

}  // namespace
