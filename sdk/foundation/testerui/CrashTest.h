#pragma once

#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Static.h"

namespace Velmora::TesterGUI {

// A deliberate crash, with which testers check that crashes are reported.
struct CrashTest {
    // Tells the crash reporter, and then ends the process.
    static void Run(const std::string& message);

    static inline engine::Static<engine::Delegate<const std::string&>> Uncaught;
    // When set, it is called in place of ending the process.
    static inline engine::Static<std::function<void()>> EndProcess;
};

}  // namespace Velmora::TesterGUI
