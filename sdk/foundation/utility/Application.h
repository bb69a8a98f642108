#pragma once

#include <string>

namespace Velmora::Engine {

// The application's folders and run mode, noted once before the first scene so that any thread may read them.
class Application {
public:
    static void CacheRuntimeValues();

    static const std::string& DataPath();
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    static const std::string& StreamingAssetsPath();
    // True when there is no window.
    static bool IsBatchMode();
};

}  // namespace Velmora::Engine
