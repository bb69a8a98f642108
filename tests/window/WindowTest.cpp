/*
 * Tests the window on a real X server, first with the engine in the test's own process and then
 * with whole programs as children. xdotool supplies the mouse, keys and window changes; the first
 * test waits for their effect in the engine, the others for exit codes, printed text and pixel
 * colours. Input and drawing arrive in their own time, so such checks poll a condition up to a
 * time limit.
 */
#include "engine/os/Window.h"

#include "engine/input/Input.h"
#include "engine/os/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/window/VirtualDisplay.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// The display is the first base, so that it outlasts the window.
class WindowTest : protected VirtualDisplay, public EngineTest {
protected:
    // Events are pumped right before each check, and StepUntil steps the engine only after a check
    // has failed, so a state that lasts a single frame is seen before the next step.
    static bool Eventually(const std::function<bool()>& condition) {
        return StepUntil([&] {
            PumpWindowEvents();
            return condition();
        });
    }
    // At half size one pixel of the window covers two units of the canvas, so an exact match
    // cannot be expected.
    static bool PointerIsAt(Vec2 point) { return glm::distance(Input::PointerPosition(), point) < 3; }
    static Path Program(std::string_view name) {
        // The programs are looked for in the folder of the running test.
        return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    }
    // The quotes keep a path with spaces in one piece. The result is a shell line, so exec or an
    // environment setting can be put in front.
    std::string Game(const std::string& options = "") const {
        return fmt::format("'{}' --home '{}' {}", Program("globaris").string(), Home().string(), options);
    }
};

TEST_F(WindowTest, TheMouseKeysAndWindowReachTheEngine) {
    Window::Open("Under test");
    EXPECT_LE(Window::PixelSize().y, kHeight);
    const std::string window = FindWindow("Under test");

    // Twice as wide as the canvas at half its size: there is a bar of 180 pixels on each side.
    Xdotool("windowsize " + window + " 720 640 windowmove " + window + " 0 0 windowfocus " + window);
    ASSERT_TRUE(Eventually([] { return Window::PixelSize() == glm::ivec2(720, 640); }));
    Renderer::DrawFrame();
    Window::Present();

    Xdotool("mousemove 230 40 mousedown 1");
    // Window (230, 40) is (230 - 180) * 2 = 100 across and, as the canvas counts upwards from the
    // bottom, 1280 - 40 * 2 = 1200 up. The later (280, 140) gives (200, 1000) in the same way.
    ASSERT_TRUE(Eventually([] { return Input::PointerDown() && PointerIsAt({100, 1200}); }));
    // Half a second without movement, after which the held touch must count as stationary.
    Step(30);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Xdotool("mousemove 280 140");
    EXPECT_TRUE(Eventually([] { return Input::PointerHeld() && PointerIsAt({200, 1000}); }));
    Xdotool("mouseup 1");
    EXPECT_TRUE(Eventually(Input::PointerUp));

    Xdotool("click 1");
    EXPECT_TRUE(Eventually(Input::PointerDown));
    EXPECT_TRUE(Eventually(Input::PointerUp));
    // Button 4 is the wheel turned up in X, which has to reach the engine as two touches.
    Xdotool("click 4");
    EXPECT_TRUE(Eventually([] { return Input::TouchCount() == 2; }));
    Xdotool("key Escape");
    EXPECT_TRUE(Eventually(Input::BackPressed));

    EXPECT_FALSE(Engine::IsPaused());
    Xdotool("windowunmap " + window);
    EXPECT_TRUE(Eventually(Engine::IsPaused));
    Xdotool("windowmap " + window);
    EXPECT_TRUE(Eventually([] { return !Engine::IsPaused(); }));

    PressCloseButton(window);
    // The test steps the frames itself, so only the request to quit is checked here.
    EXPECT_TRUE(Eventually(Engine::IsQuitRequested));
}

TEST_F(WindowTest, TheGameQuitsCleanlyWhenClosedOrTerminatedAndKeepsOthersOffItsSave) {
    for (bool bySignal : {false, true}) {
        // With exec, Terminate signals the game and not the shell around it.
        Command game("exec " + Game());
        const std::string window = FindWindow("Globaris");
        // Started on the same home once the first game's window shows; it has to refuse with exit
        // code 1 while the first runs on.
        Command second(Game());
        EXPECT_EQ(second.Finish(), 1);
        EXPECT_THAT(second.Output(), HasSubstr("globaris: "));

        bySignal ? game.Terminate() : PressCloseButton(window);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    }
}

TEST_F(WindowTest, WhatCannotBePlayedIsSaidPlainly) {
    // The exit code is 0 for a question answered, 2 for an unknown option and 1 where the game
    // cannot start.
    const struct {
        std::string command;
        int exitCode;
        const char* says;
    } cases[] = {
        {Game("--help"), 0, "Usage:"},
        {Game("--version"), 0, "Globaris "},
        {Game("--frobnicate"), 2, "Usage:"},
        {"env -u DISPLAY " + Game(), 1, "no display"},
        {"DISPLAY=:4711 " + Game(), 1, "no display"},
        {Game("--scene Nowhere"), 1, "Nowhere"},
    };
    for (const auto& [line, exitCode, says] : cases) {
        Command command(line);
        EXPECT_EQ(command.Finish(), exitCode) << line;
        EXPECT_THAT(command.Output(), HasSubstr(says)) << line;
    }
}

// What scripts/crosspromo runs: the sample scene against the sample server. At half size, a point of the window is
// half a point of the canvas.
TEST_F(WindowTest, TheCrossPromotionSampleShowsItsUnitsAndQuitsWhenClosed) {
    Command sample(fmt::format("exec '{}' '{}'", Program("globaris-crosspromo").string(), Home().string()));
    const std::string window = FindWindow("Globaris");
    Xdotool("windowsize " + window + " 360 640 windowmove " + window + " 0 0");
    // Compares the strongest and weakest channel: 0x3366CC gives 204 - 51 = 153 and counts, while
    // any grey, and the 0 of a failed reading, gives 0.
    const auto isColorful = [&](int x, int y) {
        const unsigned long color = ColorAt(window, x, y);
        const auto [least, most] = std::minmax({color >> 16, color >> 8 & 0xFF, color & 0xFF});
        return most - least > 80;
    };
    EXPECT_TRUE(StepUntil([&] { return isColorful(247, 411); }, 30)) << "No consent screen";
    // "Accept all". A busy machine can show the screen before it takes a click, so a click that is lost is repeated.
    int waited = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            // Clicks on the first check and then on every 2000th, at least two seconds apart, and
            // only while the button's colour is still there, so that a repeat does not land on the
            // screen behind it.
            if (waited++ % 2000 == 0 && isColorful(247, 411))
                Xdotool("mousemove --window " + window + " 253 419 click 1");
            return isColorful(34, 90) && isColorful(295, 113);
        },
        60))
        << "No square or icon";

    PressCloseButton(window);
    EXPECT_EQ(sample.Finish(), 0) << sample.Output();

    // Without the home argument it must explain its usage and fail.
    Command misused(fmt::format("'{}'", Program("globaris-crosspromo").string()));
    EXPECT_EQ(misused.Finish(), 1);
    EXPECT_THAT(misused.Output(), HasSubstr("Usage:"));
}

}  // namespace
