/*
 * Prints log entries on standard error from a threshold upwards and passes them to the registered
 * listeners. One mutex guards all state and is held while listeners run, so entries from other
 * threads wait their turn.
 */
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "engine/core/Static.h"

namespace engine {
namespace {

struct ConsoleState {
    // Recursive, because a listener may log or change the listeners on the thread that already
    // holds it.
    std::recursive_mutex mutex;
    std::map<int, std::function<void(const LogEntry&)>> listeners;
    int lastId = 0;
    LogKind echoThreshold = LogKind::Warning;
    bool notifying = false;
};
Static<ConsoleState> state;

// Indexed by the value of LogKind, so the order must match the enum.
constexpr const char* kKindNames[] = {"info", "warning", "error", "exception"};

void Echo(LogKind kind, std::string_view message) {
    std::fputs(fmt::format("{}: {}\n", NameOf(kind), message).c_str(), stderr);
}

}  // namespace

std::string_view NameOf(LogKind kind) {
    return kKindNames[static_cast<int>(kind)];
}

void Console::Write(LogKind kind, std::string_view message) {
    std::lock_guard lock(state->mutex);
    if (kind >= state->echoThreshold) Echo(kind, message);
    // An entry logged by a listener stops here, after any echo, which prevents endless recursion.
    if (state->notifying) return;

    state->notifying = true;
    const LogEntry entry{kind, std::string(message)};
    // Walks a copy, so a listener may add or remove listeners meanwhile; one removed during the
    // walk still gets this entry.
    for (const auto& [id, listener] : decltype(state->listeners)(state->listeners)) {
        try {
            listener(entry);
        } catch (const std::exception& error) {
            // Echoed directly, whatever the threshold, and the remaining listeners still run.
            Echo(LogKind::Exception, error.what());
        }
    }
    state->notifying = false;
}

int Console::AddListener(std::function<void(const LogEntry&)> listener) {
    std::lock_guard lock(state->mutex);
    state->listeners.emplace(++state->lastId, std::move(listener));
    return state->lastId;
}

void Console::RemoveListener(int id) {
    std::lock_guard lock(state->mutex);
    state->listeners.erase(id);
}

void Console::SetEchoThreshold(LogKind lowest) {
    std::lock_guard lock(state->mutex);
    state->echoThreshold = lowest;
}

}  // namespace engine
