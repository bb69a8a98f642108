/*
 * Checks how a Delegate behaves when its handlers change it, destroy it or die themselves.
 */
#include "engine/core/Delegate.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Delegate, IsRaisedOverASnapshot) {
    auto event = std::make_unique<Delegate<>>();
    std::string calls;
    Token second{};
    event->Add([&] {
        calls += 'a';
        event->Remove(second);
        event->Add([&] { calls += 'c'; });
    });
    second = event->Add([&] { calls += 'b'; });

    (*event)();
    // The running call keeps the handlers it started with: b still runs though removed, and c
    // waits.
    EXPECT_EQ(calls, "ab");
    (*event)();
    // This call adds a and the first c; the c added during it waits again.
    EXPECT_EQ(calls, "abac");

    event->Clear();
    event->Add([&] { event.reset(); });
    // Still runs from the snapshot after the first handler destroyed the delegate.
    event->Add([&] { calls = "outlived its delegate"; });
    (*event)();
    EXPECT_EQ(calls, "outlived its delegate");
}

TEST(Delegate, RemovesOneOccurrenceAndForgetsTheDead) {
    Delegate<int> event;
    Counter kept;
    auto dying = std::make_unique<Counter>();
    event.Add(&kept, &Counter::Add);
    event.Add(dying.get(), &Counter::Add);
    event.Add(&kept, &Counter::Add);
    event(1);
    EXPECT_EQ(kept.total, 2);

    event.Remove(&kept, &Counter::Add);
    dying.reset();
    event(10);
    // 2 + 10: one of the two entries for kept was removed, and the dead counter's entry is
    // dropped.
    EXPECT_EQ(kept.total, 12);
    EXPECT_EQ(event.Count(), 1);
}

}  // namespace
}  // namespace engine
