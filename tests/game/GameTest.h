#pragma once

#include <sstream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"
#include "tools/driver/Script.h"

// The whole game in a fresh home, played by everything that drive::Driver can do. It starts with the first action,
// so saved values can be set before that. An action that cannot be done throws, which fails the test.
//
//     SkipTutorial();
//     Prefs::SetInt("PremiumCurrency", 500);
//     WaitFor("Hud/Store");
//     Tap("Hud/Store");
//     EXPECT_TRUE(Shows("500"));
class GameTest : public EngineTest, public drive::Driver {
public:
    using Driver::Step;
    using Driver::Wait;

    // An empty save opens with the intro. After this, it opens on Earth with every control.
    static void SkipTutorial() { engine::Prefs::SetInt("IsSunTapped", 1); }

    // Whether a tap would reach this button, and it is neither locked nor greyed out.
    bool CanUse(std::string_view button) {
        return CanReach(button) && FindNode(button)->Get<engine::Button>()->IsUsable();
    }

    // Runs driver commands and gives what they print.
    std::string RunScript(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream printed;
        drive::RunScript(*this, script, "script", printed);
        return printed.str();
    }

protected:
    // EngineTest reports exceptions itself, unless the test takes them.
    GameTest() : Driver({.home = Home(), .stopsOnException = false}) {}

private:
    // Use Restart, or Quit and then Start.
    using EngineTest::RestartProcess;
    void ResetProcess() override { RestartProcess(); }
};
