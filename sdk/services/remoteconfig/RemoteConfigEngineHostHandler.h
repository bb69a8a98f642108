#pragma once

#include <source_location>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Firebase {

// Brings the platform's callbacks to the main thread, also while the start waits and there is no engine host yet.
struct RemoteConfigEngineHostHandler {
    // From any thread.
    static void InvokeOnMainThread(Action callback, std::source_location caller = std::source_location::current());
};

}  // namespace Velmora::Firebase
