/*
 * Drives the host service and the worker queue frame by frame and reads the result off one shared
 * string. Callbacks append a letter to `trace` when they run, most of them made by Note, so an
 * expected value such as "0r" fixes both which calls ran and their order. Nothing delayed happens
 * until Step or Wait moves the frames on, and for that reason the checks before and after those
 * calls differ.
 */
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/collections/Worker.h"
#include "sdk/foundation/host/ComponentWatcher.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/host/NativeProxyUtility.h"
#include "sdk/foundation/host/SceneWaits.h"
#include "sdk/foundation/utility/ThreadUtility.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora {
namespace {

using Utility::ThreadUtility;

class EngineHostTest : public SdkTest {
protected:
    EngineHostTest() { StartSdk(); }
    // The action captures the fixture itself, so it must not run after the test object is gone.
    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string trace;
};

TEST_F(EngineHostTest, DelayedCallsFollowTheirClockAndCanBeCancelledOnce) {
    const auto host = Core::EngineHost();
    // At scale zero the game clock stands still, so 's' never comes due, while the realtime calls
    // still do.
    engine::Time::SetScale(0);
    Step();
    host->InvokeAfter(Note('s'), 1);
    host->InvokeAfter(Note('0'), 0);
    host->InvokeAfterRealtime(Note('r'), 1);
    const engine::Token cancelled = host->InvokeAfterRealtime(Note('c'), 1);
    EXPECT_EQ(trace, "");
    // A delay of 0 still waits for a frame. The one-second realtime calls are both pending after
    // these 59 steps, which leaves time to cancel one.
    Step(59);
    EXPECT_EQ(trace, "0");

    host->CancelInvokeAfter(cancelled);
    EXPECT_FALSE(WasLogged("Could not find delegate."));
    // A token is good for one cancellation. The first must log nothing, so its check has to come
    // before this second call.
    host->CancelInvokeAfter(cancelled);
    EXPECT_TRUE(WasLogged("Could not find delegate."));
    Wait(5);
    EXPECT_EQ(trace, "0r");
}

TEST_F(EngineHostTest, CallbacksOfOtherThreadsRunOnceAfterTick) {
    engine::ThreadPool::EnableLockstep(std::chrono::seconds(30));
    Core::EngineHost()->Tick.Add(Note('t'));
    Core::EngineHost()->LateTick.Add(Note('l'));
    Core::EngineHost()->ApplicationPause.Add([this](bool paused) { trace += paused ? 'P' : 'R'; });

    std::thread([&] { ThreadUtility::ExecuteOnMainThread(Note('a')); }).join();
    // The last callback runs although the method throws. The exception ends up in the log, and the
    // handle still reports success.
    const auto failing = ThreadUtility::RunMethodInThread(
        "Failing", [] { throw std::runtime_error("no luck"); },
        [this] { ThreadUtility::ExecuteOnMainThread(Note('b')); });
    ThreadUtility::ExecuteOnMainThread(Note('m'));
    Step(2);
    engine::Engine::SetPaused(true);

    // 'm' leads because a call from the main thread runs at once. The first frame gives 't', then
    // the queued 'a' and 'b', then 'l'; the second gives "tl" with nothing repeated; the pause
    // adds 'P'.
    EXPECT_EQ(trace, "mtabltlP");
    EXPECT_TRUE(failing.IsSucceeded());
    EXPECT_TRUE(WasLogged("Exception while executing thread:\nno luck"));
}

// The routine keeps the pointer across several frames, so the string must outlive it.
engine::Routine VisitScenes(std::string* trace) {
    WaitForSceneLoad load("Second");
    load.ProgressChangedTo.Add([trace](float) { *trace += 'p'; });
    co_await load;
    *trace += engine::Scene::Name();
    // An additive load keeps the first copy of the scene, so two watchers exist here, and one is
    // left after the unload.
    co_await WaitForSceneLoad("Second", LoadSceneMode::Additive);
    *trace += std::to_string(engine::Scene::FindAll<ComponentWatcher>().size());
    co_await WaitForSceneUnload("Second");
    *trace += std::to_string(engine::Scene::FindAll<ComponentWatcher>().size());
}

TEST_F(EngineHostTest, RoutinesOutliveSceneLoadsAndReportTheirEnd) {
    engine::Resources::AddFile("scenes/Second.xml", "<Scene><ComponentWatcher name='Watcher'/></Scene>");
    Core::EngineHost()->StartRoutine(VisitScenes(&trace), Note('!'));
    Step(8);
    EXPECT_EQ(trace, "pSecond21!");
}

TEST_F(EngineHostTest, ANativeProxyIsMadeOnceAndPreparedBeforeItWakes) {
    using Utility::NativeProxyUtility;
    // The callback subscribes before the watcher is enabled; any later and the 'e' of the first
    // enabling would be missed.
    const auto proxy = NativeProxyUtility::GetOrAddNativeProxy<ComponentWatcher>(
        "Bridge", [this](auto watcher, const auto&) { watcher->Enabled.Add(Note('e')); });
    EXPECT_EQ(NativeProxyUtility::GetOrAddNativeProxy<ComponentWatcher>("Bridge"), proxy);
    EXPECT_EQ(trace, "e");
    EXPECT_TRUE(NativeProxyUtility::RemoveNativeProxy<ComponentWatcher>("Bridge"));
    // The removal is checked after a frame, when the handle tests false and a second removal finds
    // nothing.
    Step();
    EXPECT_FALSE(proxy || NativeProxyUtility::RemoveNativeProxy<ComponentWatcher>("Bridge"));
}

// A capital undoes its small letter, and '?' is invalid.
struct Letter : Worker::Task {
    Letter(char letter, std::string* trace) : letter(letter), trace(trace) {}
    // Success is put off to a later frame, so the task stays the running one after Execute returns
    // and has to remain alive until then.
    void Execute() override {
        *trace += letter;
        Core::EngineHost()->InvokeAfter([this] { Success(); }, 0);
    }
    bool IsValidTask() const override { return letter != '?'; }
    bool WouldCancel(const Task& other) const override {
        // 'B' is 66 and 'b' is 98, so a capital cancels its small letter but not the reverse.
        return static_cast<const Letter&>(other).letter == letter + 32;
    }
    bool IsTheSameAs(const Task& other) const override { return static_cast<const Letter&>(other).letter == letter; }

    char letter;
    std::string* trace;
};

TEST_F(EngineHostTest, AWorkerSimplifiesItsQueueAndRunsOneTaskAtATime) {
    // In "aba" the second 'a' repeats the first, and the 'b' between them goes too. In "xabBAy"
    // 'B' removes 'b', then 'A' removes 'a', which leaves "xy".
    const std::pair<std::string, std::string> cases[] = {{"abc", "abc"}, {"aba", "a"}, {"xabBAy", "xy"}, {"a?b", "ab"}};
    for (const auto& [queued, expected] : cases) {
        trace.clear();
        Worker::Worker<Letter> worker;
        // The lock lets the whole word queue up before anything runs. Unlock starts the first task
        // at once, without a frame; each further one waits for the Success before it.
        worker.Lock();
        for (char letter : queued) worker.RegisterTask(std::make_shared<Letter>(letter, &trace));
        Step();
        EXPECT_EQ(trace, "");
        worker.Unlock();
        EXPECT_EQ(trace, expected.substr(0, 1));
        Step(10);
        EXPECT_EQ(trace, expected);
    }
}

}  // namespace
}  // namespace Velmora
