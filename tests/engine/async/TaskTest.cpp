/*
 * Drives coroutine tasks with a stepped clock, 60 steps to the second, and checks when and in
 * which order they resume. NoteAfter and FailAfter await a task and then add to the trace or
 * throw, while Watched and Shared run as members of an object that may die in the meantime. The
 * last tests run jobs on the thread pool in lockstep with the frames.
 */
#include "engine/async/Task.h"

#include <thread>

#include "engine/async/ThreadPool.h"
#include "engine/core/Static.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Trace = std::vector<int>;

class TaskTest : public EngineTest {
protected:
    Trace trace;
};

Task<int> NoteAfter(Task<> wait, Trace* trace, int value) {
    co_await wait;
    trace->push_back(value);
    co_return value;
}

Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw std::runtime_error("broken");
}

struct Watched : Object {
    // held lives in the coroutine frame, so its use count tells whether the frame still exists.
    Task<> Run(Trace* trace, std::shared_ptr<int> /*held*/) {
        co_await Yield();
        trace->push_back(value);
    }
    int value = 7;
};

struct Shared : Watched, std::enable_shared_from_this<Shared> {
    Task<> RunShared(Trace* trace) { co_await Run(trace, nullptr); }
};

static_assert(detail::kSurvivesSuspension<std::string> && detail::kSurvivesSuspension<const Watched&>);
// Coroutine parameters are copied into the frame, but a reference or view still points at the
// caller's text, which may be gone on resuming.
static_assert(!detail::kSurvivesSuspension<const std::string&> && !detail::kSurvivesSuspension<std::string_view>);

TEST_F(TaskTest, DroppedTasksResumeFromTheQueueAndAChainUnwindsInOneFrame) {
    CompletionSource<> source;
    NoteAfter(NoteAfter(source.GetTask(), &trace, 1), &trace, 3);
    NoteAfter(source.GetTask(), &trace, 2);

    EXPECT_TRUE(source.SetResult());
    EXPECT_FALSE(source.Cancel());
    EXPECT_EQ(trace, Trace{});
    Step();
    // 1 and 2 were waiting on the source; 3 waits on 1 and is queued behind them, yet within the
    // same frame.
    EXPECT_EQ(trace, (Trace{1, 2, 3}));
    EXPECT_EQ(NoteAfter(source.GetTask(), &trace, 4).Result(), 4);
}

TEST_F(TaskTest, DelaysKeepTheirOrderAndZeroStillYields) {
    NoteAfter(Delay(1s), &trace, 2);
    NoteAfter(Delay(1000ms), &trace, 3);
    NoteAfter(Delay(0s), &trace, 1);
    EXPECT_EQ(trace, Trace{});
    Step(59);
    EXPECT_EQ(trace, Trace{1});
    Step();
    EXPECT_EQ(trace, (Trace{1, 2, 3}));
}

TEST_F(TaskTest, TimedCancellationReachesWaitersThroughALinkedSource) {
    CancellationSource timed;
    timed.CancelAfter(500ms);
    // The linked source is a temporary that dies with this statement, yet its cancellation must
    // still arrive; an empty token among its parents is allowed.
    const Task<int> waiter = NoteAfter(Delay(1s, CancellationSource::Linked({{}, timed.Token()}).Token()), &trace, 1);
    const Task<std::size_t> first = WhenAny(Delay(750ms), waiter);
    const Task<> cancelled = WhenCancelled(timed.Token());
    Step(30);

    EXPECT_TRUE(waiter.IsCancelled() && cancelled.IsCancelled());
    EXPECT_THROW(waiter.Result(), CancelledError);
    // 30 steps make 500 ms, so the 750 ms delay is still running and the cancelled waiter, index
    // 1, ends first.
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_TRUE(Delay(1s, timed.Token()).IsCancelled());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndOnlyUnseenErrorsAreLogged) {
    const auto results = WhenAll(std::vector{NoteAfter(Delay(1s), &trace, 1), NoteAfter(Yield(), &trace, 2)});
    const Task<> failing = WhenAll(FailAfter(Yield()), Delay(1s));
    Step(59);
    EXPECT_TRUE(failing.IsRunning());
    Step();
    // Results follow the order of the tasks, not that of finishing, which was 2 then 1.
    EXPECT_EQ(results.Result(), (Trace{1, 2}));
    EXPECT_NE(failing.ErrorMessage().find("broken"), std::string::npos);
    EXPECT_TRUE(TakeExceptions().empty());

    FailAfter(Yield());
    Step();
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TaskTest, NeverResumesIntoADestroyedObject) {
    auto watched = std::make_unique<Watched>();
    const Task<> orphan = watched->Run(&trace, nullptr);
    Yield().Then(watched.get(), [&] { trace.push_back(-1); });
    watched.reset();

    auto shared = std::make_shared<Shared>();
    const std::weak_ptr<Shared> weak = shared;
    // The last shared_ptr dies with this statement, so the suspended task itself has to own the
    // object until it ends.
    std::exchange(shared, nullptr)->RunShared(&trace);
    Step();

    EXPECT_TRUE(orphan.IsCancelled());
    EXPECT_EQ(trace, Trace{7});
    EXPECT_TRUE(weak.expired());
}

TEST_F(TaskTest, ResetFreesSuspendedFrames) {
    Watched owner;
    const auto held = std::make_shared<int>();
    owner.Run(&trace, held);
    const Task<> never = CompletionSource<>().GetTask();
    // The callback holds the task it is attached to, a cycle that the reset has to break for held
    // to drop back to one owner.
    never.Then([never, held] {});

    ResetStatics();
    EXPECT_EQ(held.use_count(), 1);
    Step();
    EXPECT_EQ(trace, Trace{});
}

TEST_F(TaskTest, LockstepDeliversJobsInTheNextFrameInStartingOrder) {
    ThreadPool::EnableLockstep(30s);
    for (int job = 0; job < 4; ++job) {
        // Sleeps of 40, 30, 20 and 10 ms make the jobs finish in reverse of their starting order.
        NoteAfter(ThreadPool::Run([job] { std::this_thread::sleep_for((4 - job) * 10ms); }), &trace, job);
    }
    const Task<bool> onMain = ThreadPool::Run(MainThread::IsCurrent);
    const Task<int> failing = ThreadPool::Run([]() -> int { throw std::range_error("broken"); });
    Step();

    EXPECT_EQ(trace, (Trace{0, 1, 2, 3}));
    EXPECT_FALSE(onMain.Result());
    EXPECT_THROW(failing.Result(), std::range_error);
}

TEST_F(TaskTest, LockstepGivesUpOnAStalledJobAndResetStopsIt) {
    ThreadPool::EnableLockstep(20ms);
    const Task<> stalled = ThreadPool::Run([] {
        while (!ThreadPool::IsStopping()) std::this_thread::sleep_for(1ms);
    });
    // The job ends only when the pool is stopping, so a step without a time limit would hang here.
    Step(1000);
    EXPECT_TRUE(stalled.IsRunning());
}

}  // namespace
}  // namespace engine
