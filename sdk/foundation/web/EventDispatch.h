#pragma once

#include <functional>

#include "sdk/foundation/utility/ThreadUtility.h"

namespace Velmora::Web {

// Raises a request's events on the main thread, or at once on this one.
inline void ExecuteEvent(bool inMainThread, std::function<void()> raise) {
    if (inMainThread) {
        Utility::ThreadUtility::ExecuteOnMainThread(std::move(raise));
    } else {
        raise();
    }
}

}  // namespace Velmora::Web
