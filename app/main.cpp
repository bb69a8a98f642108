#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <thread>

#include "app/Session.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/os/Device.h"
#include "engine/os/Paths.h"
#include "engine/os/Window.h"
#include "engine/os/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(Usage: globaris [OPTION]...
Build a living planet, one tap at a time.

  --home DIR     keep the save, the log and the cache in DIR
  --scene NAME   start in that scene
  --help         show this text
  --version      show the version

Click to tap, drag the planet to turn it, and zoom with the wheel. Escape goes back.
)";

volatile std::sig_atomic_t isInterrupted = 0;

struct Options {
    std::string_view scene = app::Session::kFirstScene;
    std::optional<int> exitCode;  // set when there is nothing to play
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 1; i < arguments.size() && !options.exitCode; ++i) {
        const std::string_view option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--help" || option == "-h") {
            fmt::print("{}", kUsage);
            options.exitCode = EXIT_SUCCESS;
        } else if (option == "--version") {
            fmt::print("{} {}\n", AppInfo::kProductName, AppInfo::Version());
            options.exitCode = EXIT_SUCCESS;
        } else if (option == "--home" && hasValue) {
            Paths::SetHome(arguments[++i]);
        } else if (option == "--scene" && hasValue) {
            options.scene = arguments[++i];
        } else {
            fmt::print(stderr, "globaris: cannot understand '{}'\n{}", option, kUsage);
            options.exitCode = kBadUsage;
        }
    }
    return options;
}

void QuitOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isInterrupted = 1; });
}

void OpenDevices() {
    Window::Open(AppInfo::kProductName);
    Window::SetIcon(Bitmap::Load(Paths::Assets() / "icon.svg"));
    Speaker::Open();
    desktop::DesktopShell::Install().launchesPrograms = true;
}

void RunFrames() {
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point last = SteadyClock::now();
    while (!isInterrupted && !Engine::IsQuitRequested()) {
        PumpWindowEvents();
        Speaker::SetSuspended(Engine::IsPaused());
        if (Engine::IsPaused()) continue;
        const SteadyClock::time_point now = SteadyClock::now();
        Engine::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        Renderer::DrawFrame();
        Window::Present();
        if (const int rate = Time::TargetFrameRate())
            std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / rate));
    }
}

}  // namespace

int main(int count, char** arguments) {
    const Options options = ReadOptions({arguments, static_cast<std::size_t>(count)});
    if (options.exitCode) return *options.exitCode;
    QuitOnSignals();
    try {
        app::Session session;
        OpenDevices();
        session.Start(options.scene);
        RunFrames();
    } catch (...) {
        fmt::print(stderr, "globaris: {}\n", CurrentExceptionText());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
