#include "engine/os/Files.h"
#include "tests/game/GameTest.h"

namespace game {
namespace {

using SaveNoticeTest = GameTest;

TEST_F(SaveNoticeTest, ThePlayerIsToldOfARestoredSave) {
    constexpr const char* kNotice = "Your saved game was damaged, so an earlier copy has been restored.";
    Wait(2);
    Restart();
    Quit();
    engine::Files::Write(Home() / "prefs.db", "not a database");
    Start();
    WaitFor("SaveNotice/Popup/Panel/Okay");
    EXPECT_TRUE(Shows(kNotice));
    Tap("SaveNotice/Popup/Panel/Okay");
    EXPECT_FALSE(Shows(kNotice));
}

}  // namespace
}  // namespace game
