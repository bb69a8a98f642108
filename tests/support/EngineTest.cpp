/*
 * Simulates a process for each test. BeginProcess points the console, paths, device, random
 * numbers and clock at known values, and EndProcess quits the engine and resets the statics;
 * RestartProcess runs both while the home and the collected log live on. The log is guarded by a
 * mutex, so entries may arrive from other threads while a test reads them.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/os/Files.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

constexpr std::string_view kAssetsFolder = "test-assets";

Path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X in place, so the name has to be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "globaris-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder.");
    return name;
}

}  // namespace

EngineTest::EngineTest() : home_(MakeTemporaryFolder()) {
    ResetStatics();
    BeginProcess(DateTime(2030, 1, 1, 12));
}

EngineTest::~EngineTest() {
    EndProcess();
    // Taken after the engine has quit, so that an exception raised while quitting still fails the
    // test.
    for (const std::string& message : TakeExceptions()) ADD_FAILURE() << "An exception reached the guard: " << message;
    // The overload with an error code does not throw for a file that cannot be removed, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Engine::Step(kFrameSeconds);
}

void EngineTest::Wait(double seconds) {
    // Rounds up to whole frames, and the small subtraction absorbs floating-point error: 0.5 s
    // gives 30 frames rather than 31, and 0.51 s gives 31.
    Step(CeilToInt(seconds / kFrameSeconds - 1e-3));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    constexpr std::chrono::duration<double> kFrame = std::chrono::milliseconds(1);
    // The condition is tried before the first frame, so one that already holds costs no step. The
    // time counted is that of the frames, and the real wait can be longer.
    for (double waited = 0; !condition(); waited += kFrame.count()) {
        if (waited > timeoutSeconds) return false;
        std::this_thread::sleep_for(kFrame);
        Engine::Step(kFrame.count());
    }
    return true;
}

std::vector<std::string> EngineTest::Logged(LogKind kind) const {
    std::lock_guard lock(logMutex_);
    std::vector<std::string> messages;
    for (const LogEntry& entry : log_) {
        if (entry.kind == kind) messages.push_back(entry.message);
    }
    return messages;
}

bool EngineTest::WasLogged(std::string_view part) const {
    std::lock_guard lock(logMutex_);
    return std::ranges::any_of(log_, [part](const LogEntry& entry) { return Contains(entry.message, part); });
}

std::vector<std::string> EngineTest::TakeExceptions() {
    std::vector<std::string> messages = Logged(LogKind::Exception);
    // Locked only after Logged has returned, because Logged takes the same mutex and it is not
    // recursive.
    std::lock_guard lock(logMutex_);
    std::erase_if(log_, [](const LogEntry& entry) { return entry.kind == LogKind::Exception; });
    return messages;
}

void EngineTest::WriteAsset(const Path& name, std::string_view contents) {
    Files::Write(home_ / kAssetsFolder / name, contents);
    Paths::SetAssets(home_ / kAssetsFolder);
}

void EngineTest::RestartProcess() {
    // Read before the old process ends and handed on, so that the new one does not start at noon
    // again.
    const DateTime now = Clock::Now();
    EndProcess();
    BeginProcess(now);
}

void EngineTest::BeginProcess(DateTime now) {
    Console::AddListener([this](const LogEntry& entry) {
        std::lock_guard lock(logMutex_);
        log_.push_back(entry);
    });
    Paths::SetHome(home_);
    // After a restart this puts the test's own assets, if it has written some, back in use.
    if (Files::FolderExists(home_ / kAssetsFolder)) Paths::SetAssets(home_ / kAssetsFolder);
    Device::OverrideLocale("en_US");
    Device::OverrideOnline(true);
    Random::Seed(1);
    Clock::Fix(now);
}

void EngineTest::EndProcess() {
    Engine::Quit();
    ResetStatics();
}
