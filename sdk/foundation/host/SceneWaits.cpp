/*
 * Lets a routine wait for scenes to load and unload. The constructors reduce a build index to a
 * name, start the work at once, and give the base class a function that tells the progress.
 * KeepWaiting then polls that function, raises ProgressChangedTo when the value has moved, and
 * ends the wait at 1.
 */
#include "sdk/foundation/host/SceneWaits.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora {
namespace {

using engine::Scene;
using Operation = AsyncOperationYieldInstruction::Operation;

// The tolerance grows with the larger value. The tiny lower bound is needed for 0 against 0, where
// the relative part is 0 and the strict comparison would call them different.
bool AreApproximatelyEqual(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

std::string SceneAt(int buildIndex) {
    return std::filesystem::path(engine::Resources::List("scenes", ".xml").at(buildIndex)).stem();
}

Operation StartLoad(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive) {
        Scene::LoadAdditive(name);
        // Reports done from the start, so the wait ends at its first check.
        return [] { return 1.f; };
    }
    const auto progress = std::make_shared<float>(0);
    // Added before Load, so that a load which finishes at once is not missed. The handler holds a
    // bare pointer and does not own the number; the returned operation does.
    Scene::Loaded().Add(progress, [progress = progress.get()] { *progress = 1; });
    Scene::Load(name);
    return [progress] { return *progress; };
}

Operation StartUnload(const engine::Ref<engine::Node>& scene) {
    // The empty operation makes the constructor log an error, and the wait then ends instead of
    // hanging.
    if (!scene) return {};
    scene->Destroy();
    // The Ref turns false once the node is gone, so the progress jumps from 0 to 1 with nothing
    // between.
    return [scene] { return scene ? 0.f : 1.f; };
}

}  // namespace

AsyncOperationYieldInstruction::AsyncOperationYieldInstruction(Operation operation) : operation_(std::move(operation)) {
    if (!operation_) Log::Error("AsyncOperation that is assigned in the constructor is null. This is not supported.");
}

bool AsyncOperationYieldInstruction::KeepWaiting() {
    if (!operation_) {
        Log::Error("AsyncOperation has to be set in the constructor of the AsyncOperationYieldInstruction.");
        return false;
    }
    const float progress = Progress();
    // Compares with the last value reported, not the last one seen, so tiny steps add up until
    // they are reported. A progress that is still 0 raises nothing, as the field starts at 0.
    if (!AreApproximatelyEqual(progress, lastCheckedProgress_)) {
        lastCheckedProgress_ = progress;
        ProgressChangedTo(progress);
    }
    return progress < 1;
}

WaitForSceneLoad::WaitForSceneLoad(const std::string& sceneName, LoadSceneMode loadMode)
    : AsyncOperationYieldInstruction(StartLoad(sceneName, loadMode)) {}

WaitForSceneLoad::WaitForSceneLoad(int buildIndex, LoadSceneMode loadMode)
    : WaitForSceneLoad(SceneAt(buildIndex), loadMode) {}

WaitForSceneUnload::WaitForSceneUnload(const engine::Ref<engine::Node>& scene)
    : AsyncOperationYieldInstruction(StartUnload(scene)) {}

WaitForSceneUnload::WaitForSceneUnload(const std::string& sceneName)
    : WaitForSceneUnload(Scene::Root().FindChild(sceneName)) {}

WaitForSceneUnload::WaitForSceneUnload(int buildIndex) : WaitForSceneUnload(SceneAt(buildIndex)) {}

}  // namespace Velmora
