/*
 * Reads the command line and plays the game in a window. ReadOptions either settles the scene or
 * sets an exit code, which ends the program before a session exists. The home directory is applied
 * while reading, since the session opens the save as soon as it is made.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "app/Session.h"
#include "app/WindowLoop.h"
#include "engine/core/Guard.h"
#include "engine/os/Device.h"
#include "engine/os/Paths.h"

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

struct Options {
    // Views a constant or the command line's own memory, both of which outlast the options.
    std::string_view scene = app::Session::kFirstScene;
    std::optional<int> exitCode;  // set when there is nothing to play
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    // Element 0 is the program's name. The loop stops at the first option that sets an exit code.
    for (std::size_t i = 1; i < arguments.size() && !options.exitCode; ++i) {
        const std::string_view option = arguments[i];
        // A value option in last place has none and falls through to the usage error. For
        // "globaris --scene Boot" the size is 3 and i is 1, so 2 < 3 holds and ++i steps over
        // Boot.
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

}  // namespace

int main(int count, char** arguments) {
    const Options options = ReadOptions({arguments, static_cast<std::size_t>(count)});
    if (options.exitCode) return *options.exitCode;
    try {
        // Made inside the try block, so an exception destroys the session before the handler
        // prints its text.
        app::Session session;
        app::PlayInWindow(session, options.scene);
    } catch (...) {
        fmt::print(stderr, "globaris: {}\n", CurrentExceptionText());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
