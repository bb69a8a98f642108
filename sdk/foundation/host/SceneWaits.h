#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

// What a routine awaits to load or unload a scene: co_await WaitForSceneLoad("Main").
namespace Velmora {

// Waits for an operation that takes frames, and reports its progress on the way.
class AsyncOperationYieldInstruction {
public:
    // Gives the progress from 0 to 1, and 1 only when it is done.
    using Operation = std::function<float()>;
    explicit AsyncOperationYieldInstruction(Operation operation);

    float Progress() const { return operation_ ? operation_() : 0; }
    bool KeepWaiting();
    operator engine::Wait() {
        return engine::Until([this] { return !KeepWaiting(); });
    }

    engine::Delegate<float> ProgressChangedTo;

private:
    Operation operation_;
    float lastCheckedProgress_ = 0;
};

// An additive scene joins the running one under a top-level node of its name.
enum class LoadSceneMode { Single, Additive };

// A build index counts the files of the scenes folder in the order of their names.
class WaitForSceneLoad : public AsyncOperationYieldInstruction {
public:
    explicit WaitForSceneLoad(const std::string& sceneName, LoadSceneMode loadMode = LoadSceneMode::Single);
    explicit WaitForSceneLoad(int buildIndex, LoadSceneMode loadMode = LoadSceneMode::Single);
};

// For a scene that was loaded additively.
class WaitForSceneUnload : public AsyncOperationYieldInstruction {
public:
    explicit WaitForSceneUnload(const engine::Ref<engine::Node>& scene);
    explicit WaitForSceneUnload(const std::string& sceneName);
    explicit WaitForSceneUnload(int buildIndex);
};

}  // namespace Velmora
