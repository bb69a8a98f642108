/*
 * Runs the game in a desktop window until a quit request or a signal. PlayInWindow opens the
 * devices before it starts the scene, then each turn of the loop handles window events, steps the
 * engine, draws and presents. Both endings return normally, which leaves the shutdown to the
 * destructor of the caller's session.
 */
#include "app/WindowLoop.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/Session.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/os/Device.h"
#include "engine/os/Paths.h"
#include "engine/os/Window.h"
#include "engine/os/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/text/Fonts.h"

using namespace engine;

namespace app {
namespace {

// A signal handler may safely write little more than this type. The loop tests the flag once per
// turn, so a frame under way is finished first.
volatile std::sig_atomic_t isInterrupted = 0;

void QuitOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isInterrupted = 1; });
}

void OpenDevices() {
    Fonts::OpenAll();
    Window::Open(AppInfo::kProductName);
    Window::SetIcon(Bitmap::Load(Paths::Assets() / "icon.svg"));
    Speaker::Open();
    desktop::DesktopShell::Install().launchesPrograms = true;
}

void RunFrames() {
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point last = SteadyClock::now();
    bool isFirstFrame = true;
    while (!isInterrupted && !Engine::IsQuitRequested()) {
        PumpWindowEvents();
        Speaker::SetSuspended(Engine::IsPaused());
        if (Engine::IsPaused()) continue;
        const SteadyClock::time_point now = SteadyClock::now();
        // The exchange stores the new time and yields the old one, so the step covers the time
        // between two frames' starts.
        Engine::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        Renderer::DrawFrame();
        Window::Present();
        if (isFirstFrame) {
            isFirstFrame = false;
            Console::Log(
                fmt::format("The first picture was shown {:.2f} s after launch", Device::SecondsSinceLaunch()));
        }
        // Measured from the frame's start, so work counts towards the wait: at a rate of 50 the
        // next frame is due 20 ms after now, and 15 ms of work leaves a sleep of 5. A rate of 0
        // means no wait.
        if (const int rate = Time::TargetFrameRate())
            std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / rate));
    }
}

}  // namespace

void PlayInWindow(Session& session, std::string_view scene) {
    QuitOnSignals();
    OpenDevices();
    session.Start(scene);
    RunFrames();
}

}  // namespace app
