/*
 * Measures the game with nearly everything bought: the cost of a frame, a minute of stepping, the
 * return to a world, and memory. Measure fills the worlds first, then opens an offscreen window
 * and takes the measurements in a fixed order, since each builds on the worlds drawn before it.
 * Each one reports against its limit and returns whether it was met. MeasureLateGame puts a
 * temporary home and a reset of the statics around it all.
 */
#include "tools/benchmark/LateGame.h"

#include <time.h>
#include <unistd.h>

#include <fstream>

#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "game/elements/core/ElementBase.h"
#include "game/mars/buildings/Construction.h"
#include "game/state/DataManager.h"
#include "game/state/WorldManager.h"
#include "tools/benchmark/BareCubes.h"
#include "tools/benchmark/Measure.h"
#include "tools/driver/Driver.h"

using namespace engine;
using namespace game;

namespace benchmark {
namespace {

constexpr int kBareCubes = 5000;

void Enter(drive::Driver& driver, World world) {
    if (ActiveWorld() != world) DataManager::Instance()->ActivateUIs(world);
    // The callers go on to use the world's elements and screens, so its loading has to be complete
    // first.
    driver.WaitUntil([&] { return WorldManager::Of(world)->IsGameManagerLoadComplete; });
    driver.Wait(8);
}

// One unit short of each limit, so that no popup celebrates and there is still something to buy.
void FillEveryWorld(drive::Driver& driver) {
    // Earth comes last and is thus the active world when the filling ends.
    for (const World world : {World::Mars, World::Mars2, World::Earth2, World::Earth}) {
        Enter(driver, world);
        Economy(world).Energy = 1e15f;
        for (const Ref<ElementBase>& element : WorldManager::Of(world)->AllElements()) {
            element->ForceSaveElements(element->Limit() - 1);
            // The cast gives null for an element that is not a Construction, and those have no
            // sub-elements to set.
            if (const auto building = element.As<Construction>()) {
                building->SubElementIndex() = building->SubElementMaxNo.Count();
            }
        }
    }
    driver.Restart();
    driver.Wait(10);
}

bool MeasureFrame(drive::Driver& driver, std::string_view screen, double limit) {
    BareCubes cubes(kBareCubes);
    double whole = 1, bare = 1;
    // In turns, so that both meet the same load.
    for (int round = 0; round < 3; ++round) {
        // Disturbances only lengthen a frame, so the shortest of the rounds is closest to its true
        // cost. Presenting is timed on both sides.
        whole = std::min(whole, BestSecondsEach(1, [&] {
                             driver.Step();
                             Renderer::DrawFrame();
                             Window::Present();
                         }));
        bare = std::min(bare, BestSecondsEach(1, [&] {
                            cubes.Draw();
                            Window::Present();
                        }));
    }
    // The limit is a ratio, which depends less on the machine than milliseconds do: 6 ms against 5
    // ms for the cubes gives 1.2.
    return Report(fmt::format("{} over bare cubes", screen), whole / bare, limit,
                  fmt::format("{:.2f} ms, {} draw calls", whole * 1e3, Renderer::DrawCalls()));
}

bool MeasureStepping(drive::Driver& driver) {
    double longest = SecondsEach(1, [&] { driver.Call("UIManager.OpenCreationScreen()"); });
    // The worlds were filled to one below the limit, so there is still one to buy here.
    const Ref<ElementBase> water = WorldManager::Active()->AllElements()[0];
    longest = std::max(longest, SecondsEach(1, [&] { water->AddElement(); }));
    double total = 0;
    // 3600 frames make a minute of play. The total covers these alone, while the longest also
    // includes opening the screen and the purchase: a total of 0.2 s is 300 times real time.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const double seconds = SecondsEach(1, [&] { driver.Step(); });
        longest = std::max(longest, seconds);
        total += seconds;
    }
    const bool isQuick =
        Report("a minute without drawing, s", total, 0.3, fmt::format("{:.0f} times real time", 60 / total));
    // The earlier result is kept and joined on the right, so both lines are reported even if the
    // first limit is missed.
    return Report("longest frame or purchase, ms", longest * 1e3, 16) && isQuick;
}

// This clock stands still while the thread sleeps or waits. Its start has no meaning, so only the
// difference of two readings is used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Back to a world whose pictures have left the card: every frame of the flight and the second after it, drawn. What
// the game's own thread spends on a frame says more than the time the frame takes, which other work stretches.
bool MeasureReturn(drive::Driver& driver, World world) {
    DataManager::Instance()->ActivateUIs(world);
    double longest = 0, longestWork = 0;
    std::vector<double> work;
    const auto frame = [&] {
        const double start = ThreadSeconds();
        longest = std::max(longest, SecondsEach(1, [&] {
                               driver.Step();
                               Renderer::DrawFrame();
                               Window::Present();
                           }));
        work.push_back(ThreadSeconds() - start);
        longestWork = std::max(longestWork, work.back());
    };
    // The cap of 600 frames ends the loop if the flight never does. The 60 frames that follow mean
    // that the list of work is never empty.
    for (int frames = 0; DataManager::Instance()->IsMovingToPlanet && frames < 600; ++frames) frame();
    for (int frames = 0; frames < 60; ++frames) frame();
    // nth_element in the detail has to run before the middle entry is read, and the comma operator
    // ensures that order. With an even count this is the upper of the two middle values.
    return Report(
        fmt::format("longest frame's work on return to {}, ms", InfoOf(world).name), longestWork * 1e3, 16,
        fmt::format("{:.1f} ms long; the median frame's work {:.1f} ms", longest * 1e3,
                    (std::ranges::nth_element(work, work.begin() + work.size() / 2), work[work.size() / 2]) * 1e3));
}

double ResidentMegabytes() {
    double size = 0, resident = 0;
    // The file begins with the total and the resident size, both in pages: 50000 pages of 4096
    // bytes are 204.8 MB.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

bool Measure(const Path& home) {
    drive::Driver driver({.home = home});
    // Written before the first wait, so the steps that follow already find them set.
    for (const char* flag : {"IsSunTapped", "IsMarsUnlocked", "IsStarterPackEarthShown", "IsStarterPackMarsShown"}) {
        Prefs::SetInt(flag, 1);
    }
    Prefs::SetInt("IsAdsRemoved", 0);
    driver.Wait(6);
    FillEveryWorld(driver);
    // Opened only after the filling, which therefore runs without a window. The cubes need its GL
    // context.
    Window::OpenOffscreen({540, 960});

    bool met = MeasureFrame(driver, "full Earth", 1.5);
    // Unlike &&, this evaluates the right side even after a miss, so every measurement is made and
    // reported.
    met &= MeasureStepping(driver);
    for (const std::string screen : {"Store", "SpinWheel", "Settings"}) {
        // Store gives UIManager.OpenStoreScreen(false), the others a call without arguments such
        // as UIManager.OpenSettingsScreen().
        driver.Call("UIManager.Open" + screen + (screen == "Store" ? "Screen(false)" : "Screen()"));
        met &= MeasureFrame(driver, screen, 2);
        driver.Call("UIManager.Close" + screen + "Screen()");
    }
    double most = ResidentMegabytes();
    for (const World world : {World::Earth2, World::Mars, World::Mars2}) {
        Enter(driver, world);
        met &= MeasureFrame(driver, fmt::format("full {}", InfoOf(world).name), 2);
        most = std::max(most, ResidentMegabytes());
    }
    // Read when the last world has been drawn and before the return. The limit applies to this
    // figure; the peak appears only in the detail.
    const double drawn = ResidentMegabytes();
    // Earth2 was the first world of the loop, so two others have been drawn since.
    met &= MeasureReturn(driver, World::Earth2);
    most = std::max(most, ResidentMegabytes());
    met &= Report("memory with all worlds drawn, MB", drawn, 300,
                  fmt::format("at most {:.0f} MB, on the way and back", most));
    driver.Quit();
    return met;
}

}  // namespace

bool MeasureLateGame() {
    const Path home = std::filesystem::temp_directory_path() / fmt::format("globaris-benchmark-{}", getpid());
    ResetStatics();
    // The driver lives inside Measure, so it is gone before the statics are reset again and its
    // home is deleted.
    const bool met = Measure(home);
    ResetStatics();
    std::filesystem::remove_all(home);
    return met;
}

}  // namespace benchmark
