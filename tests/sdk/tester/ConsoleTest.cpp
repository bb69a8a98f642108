/*
 * Tests the overlay's console panel: text filters, limits on lines and length, substring zoom, and
 * recording to files that can be replayed. Each test opens the overlay, reaches controls by
 * tapping their captions in order, logs lines, and compares what Rows reads from the screen.
 */
#include "engine/os/Files.h"
#include "engine/scene/Engine.h"
#include "tests/sdk/tester/TesterTest.h"

using namespace Velmora::TesterGUI;
using engine::Console, engine::Files;
using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr;

namespace {

class TesterConsoleTest : public TesterTest {
protected:
    // The rows in view, from the top.
    static std::vector<std::string> Rows() {
        // The step and the layout update come first because the sort below relies on current
        // positions.
        Step();
        Document().UpdateLayout();
        auto labels = Document().Root()->Find<panels::ListView>()->FindAll<panels::Label>();
        std::ranges::sort(labels, {}, [](const LabelPtr& label) { return label->Resolved().position.y; });
        std::vector<std::string> rows;
        for (const LabelPtr& label : labels) rows.push_back(label->Text());
        return rows;
    }
};

TEST_F(TesterConsoleTest, FiltersByText) {
    Open();
    Service()->Console().Clear();
    for (const char* line : {"Error one", "error two", "three"}) Console::Log(line);
    // After these taps the filter still matches case, so "Error one" is left out.
    Tap({"Console", "Text match", "Enabled", "SorvikSelector", "Advertisements", "CrossPromotion", "Engine"});
    EXPECT_THAT(Rows(), ElementsAre("error two"));
    Tap({"Case insensitive"});
    EXPECT_THAT(Rows(), ElementsAre("Error one", "error two"));
    Tap({"Exclude (invert)"});
    EXPECT_THAT(Rows(), ElementsAre("three"));
    Console::Log("four");
    // The inversion and the ignored case still apply: "THR" now excludes "three" as well, and only
    // "four" is left.
    FieldOf<panels::TextField>("Custom:").SetValue("THR");
    EXPECT_THAT(Rows(), ElementsAre("four"));
}

TEST_F(TesterConsoleTest, KeepsTheLatestLinesFollowsThemAndTrimsByCharacters) {
    ConfigureOverlay(R"("console": {"maxMessageLen": 4})");
    Open();
    Service()->Console().Clear();
    for (int i = 1; i <= 3100; ++i) Console::Log(std::to_string(i));
    // The limit of 4 counts characters, not bytes: four of the five are kept, though each takes
    // three bytes in UTF-8.
    Console::Log("水水水水水");
    EXPECT_EQ(Service()->Console().GetList().Count(), 3001);
    EXPECT_EQ(Rows().back(), "水水水水 (log trimmed)");

    Tap({"Console", "Substring zoom", "Enabled"});
    EXPECT_EQ(Rows().back(), "〖   〗");
    FieldOf<panels::Slider>("〖    Start").SetValue(3);
    EXPECT_EQ(Rows().back(), "〖  水水 〗");
}

TEST_F(TesterConsoleTest, RecordsAcrossOpeningsIntoAClearedFolderAndReplays) {
    Open();
    const engine::Path folder = engine::Paths::Files();
    Files::Write(Home() / "outside/kept.txt", "kept");
    // The link leads out of the folder being cleared. The cleanup must remove the link without
    // following it, or kept.txt would be lost.
    std::filesystem::create_directory_symlink(Home() / "outside", folder / "link");
    Service()->Console().Clear();
    Console::Log("first");
    Tap({"Cleanup", "Clear Persistent Data Path", "Confirm"});
    // The folder itself is gone, so recording has to create it again.
    EXPECT_FALSE(Files::FolderExists(folder));
    EXPECT_TRUE(Files::Exists(Home() / "outside/kept.txt"));

    Tap({"Console Log Files", "Save current and record"});
    PressEscape();
    Open();
    Tap({"Log a marker"});
    RestartProcess();
    const engine::Path file = Files::List(folder).at(0);
    // The marker directly follows the header, so closing and reopening the overlay did not
    // interrupt the recording.
    EXPECT_THAT(Files::Read(file), HasSubstr("Started writing log\n[Manual log marker placed] "));
    EXPECT_THAT(Files::Read(file), EndsWith("\nLog closed normally\n"));

    Open();
    Tap({"Console Log Files", file.filename().string(), "Console", "Line numbers"});
    Console::Log("live");
    // "first" was logged before recording began and is in the file because saving includes the
    // current lines.
    EXPECT_EQ(Rows().front(), "1 first");
    Tap({"Switch to live console"});
    EXPECT_THAT(Rows(), Contains(EndsWith(" live")));
}

}  // namespace
