/*
 * Runs a callback on the main thread, whichever thread hands it over. A call from another thread
 * posts itself to the main one and starts again there. With the engine host service initialised
 * the callback runs at once; until then it is queued in a component on a node of its own and runs
 * in that component's next update. The first call to find the service ready empties the queue and
 * destroys the node before running its own callback, so earlier callbacks still come first.
 */
#include "sdk/services/remoteconfig/RemoteConfigEngineHostHandler.h"

#include "engine/async/MainThread.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/Static.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"

namespace Velmora::Firebase {
namespace {

// Runs callbacks in its next frame.
class RemoteConfigEngineHost final : public engine::Component {
public:
    void Add(Action callback, std::string caller) {
        pending_.push_back(std::move(callback));
        lastCaller_ = std::move(caller);
    }

    void RunPending() {
        // The list is swapped out before the loop, so a callback that queues another does not
        // change the vector being walked.
        for (const Action& callback : std::exchange(pending_, {})) {
            engine::Console::Log(lastCaller_);
            engine::Guard("a remote-configuration callback", callback);
        }
    }

private:
    void OnUpdate() override { RunPending(); }

    std::vector<Action> pending_;
    std::string lastCaller_;
};

engine::Static<engine::Ref<RemoteConfigEngineHost>> fallback;

RemoteConfigEngineHost& Fallback() {
    if (!*fallback) {
        const auto node = engine::Scene::Add("RemoteConfigEngineHost");
        node->SetPersistent(true);
        fallback = node->Add<RemoteConfigEngineHost>();
    }
    return **fallback;
}

void RetireFallback() {
    // Cleared before the queue runs, so a queued callback that calls InvokeOnMainThread finds no
    // fallback here and goes straight through.
    const auto host = std::exchange(*fallback, {});
    if (!host) return;
    host->RunPending();
    host->GetNode()->Destroy();
}

}  // namespace

void RemoteConfigEngineHostHandler::InvokeOnMainThread(Action callback, std::source_location caller) {
    if (!engine::MainThread::IsCurrent()) {
        // The caller is passed on by hand, as the default argument would name this lambda instead
        // of the code that first called.
        return engine::MainThread::Post([callback, caller] { InvokeOnMainThread(callback, caller); });
    }
    const auto host = Core::GetService<Engine::IEngineHostService>();
    if (!host || !host->IsInitialized()) return Fallback().Add(std::move(callback), caller.function_name());
    RetireFallback();
    callback();
}

}  // namespace Velmora::Firebase
