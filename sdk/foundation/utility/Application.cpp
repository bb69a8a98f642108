/*
 * Takes one snapshot of the engine's folders and of whether a window is open. CacheRuntimeValues
 * builds a complete new set and stores it in one assignment; the getters only read the stored set,
 * the path getters by reference.
 */
#include "sdk/foundation/utility/Application.h"

#include "engine/core/Static.h"
#include "engine/os/Paths.h"
#include "engine/os/Window.h"

namespace Velmora::Engine {
namespace {

struct RuntimeValues {
    std::string data = engine::Paths::Assets();
    std::string persistentData = engine::Paths::Files();
    std::string temporaryCache = engine::Paths::Cache();
    std::string streamingAssets = engine::Paths::Assets() / "StreamingAssets";
    // Noted when the set is built: a window opened later changes nothing here until
    // CacheRuntimeValues runs again.
    bool isBatchMode = !engine::Window::IsOpen();
};
engine::Static<RuntimeValues> values;

}  // namespace

void Application::CacheRuntimeValues() {
    values = RuntimeValues();
}

const std::string& Application::DataPath() {
    return values->data;
}

const std::string& Application::PersistentDataPath() {
    return values->persistentData;
}

const std::string& Application::TemporaryCachePath() {
    return values->temporaryCache;
}

const std::string& Application::StreamingAssetsPath() {
    return values->streamingAssets;
}

bool Application::IsBatchMode() {
    return values->isBatchMode;
}

}  // namespace Velmora::Engine
