#pragma once

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Advertisements::LevelPlay {

// Starts the mediation SDK once in a process, when the user's privacy answers are known and attribution has started,
// and passes its impressions on to the advertisements service.
class LevelPlayInitializer {
public:
    static constexpr const char* MediationName = "LevelPlay";

    static bool IsInitialized();
    // The callback runs at once, or when the SDK has started. A start that fails is not tried again.
    static void EnsureIronSourceIsInitialized(Action onInitialized = {});
};

}  // namespace Velmora::Advertisements::LevelPlay
