/*
 * Starts the game three times as a child process and reports the shortest time to its first
 * picture. Each launch gets a home folder of its own, whose log is polled for the figure that the
 * game writes there; then the child is ended and the folder deleted.
 */
#include "tools/benchmark/FirstPicture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/benchmark/Measure.h"

extern char** environ;

namespace benchmark {
namespace {

constexpr int kLaunches = 3;
constexpr std::string_view kShown = "The first picture was shown ";
constexpr auto kPatience = std::chrono::seconds(30);

// The game's own figure, from its log.
std::optional<double> ShownAfter(const std::filesystem::path& log) {
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The number has to follow the text directly: "shown 0.42 s" gives 0.42, as stod stops at
        // the first character that does not belong to it.
        if (const std::size_t at = line.find(kShown); at != std::string::npos)
            return std::stod(line.substr(at + kShown.size()));
    }
    return std::nullopt;
}

std::optional<double> Launch(const std::filesystem::path& game, int launch) {
    // The process number keeps two benchmarks that run at once apart, and the launch number gives
    // each start a fresh home.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / fmt::format("globaris-launch-{}-{}", getpid(), launch);
    std::filesystem::create_directories(home);
    std::string program = game.string(), homeOption = "--home", homePath = home.string();
    // posix_spawn wants writable strings and a null at the end, hence the local copies.
    char* arguments[] = {program.data(), homeOption.data(), homePath.data(), nullptr};
    pid_t child = 0;
    std::optional<double> seconds;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The log is read first on each round, so a figure that is there counts even if the time
        // is up or the child has ended. waitpid gives 0 while the child runs.
        while (!(seconds = ShownAfter(home / "log.txt")) && std::chrono::steady_clock::now() < deadline &&
               waitpid(child, nullptr, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(child, SIGTERM);
        // Waits for the end, so that the game no longer writes to the folder when it is deleted.
        waitpid(child, nullptr, 0);
    }
    std::filesystem::remove_all(home);
    return seconds;
}

}  // namespace

bool MeasureFirstPicture() {
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "globaris";
    // If no launch shows a picture, the full 30 seconds are reported, far over the limit of 1.
    // With 0.9, none and 0.7 the result is 0.7, and the detail lists all three.
    double best = kPatience.count();
    std::string each;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const std::optional<double> seconds = Launch(game, launch);
        each += fmt::format("{}{}", each.empty() ? "" : ", ", seconds ? fmt::format("{:.2f} s", *seconds) : "none");
        if (seconds) best = std::min(best, *seconds);
    }
    return Report("first picture after launch, s", best, 1, each);
}

}  // namespace benchmark
