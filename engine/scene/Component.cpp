/*
 * Drives a component's life through its flags and hands its routines and delayed calls to the
 * Scheduler, keeping weak pointers so it can end them itself. CreateIfDue has to run OnCreate
 * before SyncLive will raise OnEnable or OnDisable, and Finish closes the sequence. Hooks can call
 * back into these methods, so the flags change before the hooks run.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// The entries that still run, held so that ending one cannot disturb the walk.
template <class Entry>
std::vector<std::shared_ptr<Entry>> Running(const std::vector<std::weak_ptr<Entry>>& entries) {
    std::vector<std::shared_ptr<Entry>> running;
    for (const auto& weak : entries) {
        if (auto entry = weak.lock(); entry && !entry->ended) running.push_back(std::move(entry));
    }
    return running;
}

template <class Entry>
void Track(std::vector<std::weak_ptr<Entry>>& entries, const std::shared_ptr<Entry>& entry) {
    // Sweeping here keeps the list from growing without end in a component that keeps starting
    // short entries.
    std::erase_if(entries, [](const auto& weak) { return weak.expired(); });
    entries.push_back(entry);
    detail::Scheduler::Instance().Add(entry);
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Abstract()
        .Property("enabled", &Component::Enabled, &Component::SetEnabled, Private{})
        .Method("SetEnabled", &Component::SetEnabled);
}

Component::Component() = default;

Component::~Component() {
    StopAllRoutines();
    CancelAllInvokes();
}

std::string Component::Description() const {
    return TypeName(typeid(*this)) + (node_ ? " on " + node_->Path() : "");
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncLive();
}

void Component::Destroy() {
    Scene::DestroyLater(Ref(this));
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    auto run = std::make_shared<detail::RoutineRun>();
    run->routine = std::move(routine);
    return Launch(std::move(run), std::move(name));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> closure, std::string name) {
    auto run = std::make_shared<detail::RoutineRun>();
    run->closure = std::move(closure);
    // Called from its place in the run, not from the parameter: a coroutine lambda reaches its
    // captures through the closure object, which must live as long as the routine.
    run->routine = run->closure();
    return Launch(std::move(run), std::move(name));
}

RoutineHandle Component::Launch(std::shared_ptr<detail::RoutineRun> run, std::string name) {
    // Reads node_, so the component must already be attached; a constructor is too early to start
    // a routine.
    if (finished_ || !node_->ActiveInHierarchy()) {
        Console::Warning("A routine was not started because its node is hidden: " + Description());
        return {};
    }
    run->owner = this;
    run->name = std::move(name);
    // Tracked before it starts, so that a first stretch which hides the node or calls
    // StopAllRoutines also ends this run.
    Track(routines_, run);
    run->Start();
    return RoutineHandle(run);
}

void Component::StopRoutines(std::string_view name) {
    for (const auto& run : Running(routines_)) {
        if (run->name == name) run->End();
    }
}

void Component::StopAllRoutines() {
    for (const auto& run : Running(routines_)) run->End();
}

void Component::Invoke(float delay, std::function<void()> call, std::string name) {
    // An interval of 0 stands for a call that does not repeat.
    InvokeRepeating(delay, 0, std::move(call), std::move(name));
}

void Component::InvokeRepeating(float delay, float interval, std::function<void()> call, std::string name) {
    Track(calls_, std::make_shared<detail::DelayedCall>(detail::DelayedCall{
                      this, std::move(name), std::move(call), Time::Frame(), Time::Now() + delay, interval}));
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(Running(calls_), [&](const auto& call) { return call->name == name; });
}

void Component::CancelInvoke(std::string_view name) {
    // Assigning false cannot revive a cancelled call, because Running has left out those that
    // ended.
    for (const auto& call : Running(calls_)) call->ended = call->name == name;
}

void Component::CancelAllInvokes() {
    for (const auto& call : Running(calls_)) call->ended = true;
}

void Component::CreateIfDue() {
    if (created_ || finished_ || !node_->ActiveInHierarchy()) return;
    created_ = true;
    // While this is set SyncLive does nothing, so SetEnabled(false) inside OnCreate just stores
    // the flag, and no OnEnable follows. Call catches what the hook throws, so the flag is cleared
    // even then.
    creating_ = true;
    Call("OnCreate", [this] { OnCreate(); });
    creating_ = false;
}

void Component::SyncLive() {
    if (!created_ || creating_) return;
    const bool live = enabled_ && !finished_ && node_->ActiveInHierarchy();
    if (live == live_) return;
    // Set before the hook, which may re-enter: SetEnabled(false) inside OnEnable runs OnDisable at
    // once, nested in it.
    live_ = live;
    if (live) {
        detail::Scheduler::Instance().Add(*this);
        Call("OnEnable", [this] { OnEnable(); });
    } else {
        Call("OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (finished_) return;
    // Makes SyncLive see the component as not live, so OnDisable comes before OnDestroy, and turns
    // a nested Finish away.
    finished_ = true;
    SyncLive();
    if (created_) Call("OnDestroy", [this] { OnDestroy(); });
    // Comes after OnDestroy so that a delayed call made in that hook is cancelled too.
    StopAllRoutines();
    CancelAllInvokes();
}

}  // namespace engine
