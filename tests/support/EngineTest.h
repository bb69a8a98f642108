#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/DateTime.h"
#include "engine/os/Paths.h"

// A fresh process for one test: no statics, an empty temporary home, a fixed seed, and a wall clock that starts at
// noon on 1 January 2030 and moves only with the frames. No scene is loaded, and Prefs is in memory until opened.
// An exception that reaches the engine's guard fails the test, unless the test takes it.
class EngineTest : public ::testing::Test {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Frames
    static void Step(int frames = 1);
    static void Wait(double seconds);
    // Steps until the condition holds, and tells whether it did. The frames take real time, since this is for waiting
    // on other threads; they are 1 ms each.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 10);
    // Steps until the task has ended and gives its result, or throws its error.
    template <class AnyTask>
    static auto Await(AnyTask task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << "The task never ended.";
        return task.Result();
    }

    // The console
    std::vector<std::string> Logged(engine::LogKind kind) const;
    bool WasLogged(std::string_view part) const;
    std::vector<std::string> TakeExceptions();

    // Files
    const engine::Path& Home() const { return home_; }
    // Writes a file into an assets folder of the test's own, which from then on stands in for the shipped one.
    void WriteAsset(const engine::Path& name, std::string_view contents);

    // Quits and begins a new process on the same home and wall clock.
    void RestartProcess();

protected:
    EngineTest();
    ~EngineTest() override;

private:
    void BeginProcess(engine::DateTime now);
    void EndProcess();

    engine::Path home_;
    mutable std::mutex logMutex_;
    std::vector<engine::LogEntry> log_;
};
