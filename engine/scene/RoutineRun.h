#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

// A started Routine and what it is waiting for.
struct RoutineRun {
    Ref<Component> owner;
    std::string name;
    std::function<Routine()> closure;  // holds the captures of a routine written as a lambda
    std::optional<Routine> routine;
    Routine::Frame innermost;

    std::int64_t waitFrame = 0;
    double gameDeadline = 0;
    double realDeadline = 0;
    std::function<bool()> until;

    bool executing = false;
    bool ended = false;

    void Start();
    void ResumeIfDue();
    void End();

private:
    void Resume();
    void Fail();
};

}  // namespace engine::detail
