#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/RoutineRun.h"

namespace engine::detail {

struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    std::int64_t requestFrame = 0;
    double deadline = 0;
    double interval = 0;  // 0 for a single call
    bool ended = false;
};

// What components have asked of each frame: starts, updates, delayed calls and routines.
class Scheduler {
public:
    static Scheduler& Instance();

    // Called whenever a component becomes live.
    void Add(Component& component);
    void Add(std::shared_ptr<DelayedCall> call) { calls_.push_back(std::move(call)); }
    void Add(std::shared_ptr<RoutineRun> run) { routines_.push_back(std::move(run)); }

    void RunStarts();
    void RunUpdates();
    void RunDelayedCalls();
    void RunRoutines();
    void RunLateUpdates();

private:
    void AddUpdater(Component& component);

    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;
    std::vector<std::shared_ptr<DelayedCall>> calls_;
    std::vector<std::shared_ptr<RoutineRun>> routines_;
};

}  // namespace engine::detail
