#include "engine/core/Static.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::function<void()> TakeLatestReset() {
    std::lock_guard lock(detail::StaticsMutex());
    if (Resets().empty()) return {};
    auto reset = std::move(Resets().back());
    Resets().pop_back();
    return reset;
}

}  // namespace

std::recursive_mutex& detail::StaticsMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::OnResetStatics(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    // A destructor may wake another Static or join a thread that does, so the lock is not held while it runs.
    while (auto reset = TakeLatestReset()) reset();
}

}  // namespace engine
