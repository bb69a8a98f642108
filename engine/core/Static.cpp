#include "engine/core/Static.h"

#include <array>
#include <vector>

namespace engine {
namespace {

auto& ResetsByStage() {
    static std::array<std::vector<std::function<void()>>, 3> resets;
    return resets;
}

std::function<void()> TakeLatestReset() {
    std::lock_guard lock(detail::StaticsMutex());
    for (auto& resets : ResetsByStage()) {
        if (resets.empty()) continue;
        auto reset = std::move(resets.back());
        resets.pop_back();
        return reset;
    }
    return {};
}

}  // namespace

std::recursive_mutex& detail::StaticsMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::OnResetStatics(std::function<void()> reset, ResetStage stage) {
    std::lock_guard lock(StaticsMutex());
    ResetsByStage()[static_cast<std::size_t>(stage)].push_back(std::move(reset));
}

void ResetStatics() {
    // A destructor may wake another Static or join a thread that does, so the lock is not held while it runs.
    while (auto reset = TakeLatestReset()) reset();
}

}  // namespace engine
