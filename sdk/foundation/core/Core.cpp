/*
 * Forwards static calls to one shared CoreState, whose CoreInitializer does the actual starting
 * and stopping, and wraps both in events. A start runs from Initialize through the initializer to
 * AnnounceStart. An end runs through BeginDeinitialization and StopServices, with Deinitialize
 * first letting the state service shut down and clearing the scene. The service getters read the
 * initializer's slots, so their results change with each start and end.
 */
#include "sdk/foundation/core/Core.h"

#include "engine/core/Static.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/activity/IActivityService.h"
#include "sdk/foundation/assets/IAssetsService.h"
#include "sdk/foundation/core/CoreInitializer.h"
#include "sdk/foundation/facade/IPluginsService.h"
#include "sdk/foundation/facade/IStateService.h"
#include "sdk/foundation/facade/IUIService.h"
#include "sdk/foundation/facade/OptionalServices.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/host/InputService.h"
#include "sdk/foundation/localization/ILocalizationService.h"
#include "sdk/foundation/logging/LoggerConfiguratorService.h"
#include "sdk/foundation/metadata/SystemLocaleProvider.h"
#include "sdk/foundation/utility/Application.h"
#include "sdk/foundation/utility/ThreadUtility.h"

using namespace Velmora;

namespace {

// Both ways of ending set isDeinitializing, but isShuttingDown is set by ShutDown alone;
// StopServices clears the two together.
struct CoreState {
    Initialization::CoreInitializer initializer;
    engine::Ref<engine::Node> scene;
    bool isDeinitializing = false;
    bool isShuttingDown = false;

    engine::Delegate<> willInitialize;
    engine::Delegate<> initializationSucceeded;
    engine::Delegate<> initializationFailed;
    engine::Delegate<> willDeinitialize;
    engine::Delegate<> deinitialized;
};
engine::Static<CoreState> state;

void TryInitializeAutomatically() {
    // The configuration must be loaded before the question below, which answers true when there is
    // none.
    state->initializer.InitializeLocalConfig();
    if (state->initializer.InitializeAutomatically()) Core::Initialize();
}

void AnnounceStart(bool success) {
    if (!success) return state->initializationFailed.RaiseGuarded("Core::InitializationFailed");
    // The state service starts up before the success event, so listeners find it already told to
    // run. A failed start skips it.
    if (const auto states = Core::States()) states->StartUp();
    state->initializationSucceeded.RaiseGuarded("Core::InitializationSucceeded");
}

void BeginDeinitialization() {
    // Raised before the flag is set, so listeners of a first call still see IsDeinitializing()
    // false. ShutDown sets its own flag earlier, which lets them tell the two endings apart.
    state->willDeinitialize.RaiseGuarded("Core::WillDeinitialize");
    state->isDeinitializing = true;
}

void StopServices(bool clearServiceInstances, Action callback) {
    // The initializer calls this function even when it refuses because nothing is running, so the
    // flags are reset and Deinitialized is raised then too. It does not test for an empty
    // callback, hence the wrapper.
    state->initializer.Deinitialize(clearServiceInstances, [callback = std::move(callback)] {
        // Reset before the event, so a listener sees the ending as complete.
        state->isDeinitializing = state->isShuttingDown = false;
        state->deinitialized.RaiseGuarded("Core::Deinitialized");
        if (callback) callback();
    });
}

}  // namespace

void Core::InstallLoadHooks() {
    engine::Engine::BeforeFirstScene().Add(&Velmora::Engine::Application::CacheRuntimeValues);
    engine::Engine::BeforeFirstScene().Add(&Metadata::SystemLocaleProvider::Initialize);
    // Registered ahead of the automatic start, which may already run services.
    engine::Engine::AfterFirstSceneCreated().Add(&Utility::ThreadUtility::SetMainThreadId);
    engine::Engine::AfterFirstSceneCreated().Add(&TryInitializeAutomatically);
}

void Core::Initialize(ResultCallback callback) {
    // Tested before the event, so an ignored call raises nothing.
    if (IsInitialized() || IsInitializing()) return;
    state->willInitialize.RaiseGuarded("Core::WillInitialize");
    // Loading after WillInitialize means its listeners may find Config() null on a manual first
    // start. After an automatic one the configuration is already there and this does nothing.
    state->initializer.InitializeLocalConfig();
    state->initializer.Initialize([callback = std::move(callback)](bool success) {
        AnnounceStart(success);
        if (callback) callback(success);
    });
}

void Core::Deinitialize(Action callback) {
    BeginDeinitialization();
    // Runs after the state service has shut down, or at once if there is none. The scene's
    // children go before the services stop; the node itself stays for the next start.
    const auto proceed = [callback = std::move(callback)] {
        if (state->scene) state->scene->DestroyChildren();
        StopServices(true, callback);
    };
    if (const auto states = States()) return states->ShutDown(proceed);
    proceed();
}

void Core::ShutDown(bool clearServiceInstances, Action callback) {
    state->isShuttingDown = true;
    BeginDeinitialization();
    StopServices(clearServiceInstances, std::move(callback));
}

// A focused window that handles back requests comes first, then the state service. Without a state
// service, a focused window that does not handle them is hidden; with neither, nothing happens.
void Core::RequestBack() {
    const auto ui = UI();
    const auto focused = ui ? ui->FocusedWindow() : nullptr;
    if (focused && focused->HandlesBackRequests()) return focused->ProcessBackRequest();
    if (const auto states = States()) return states->ProcessBackRequest();
    if (focused) ui->HideWindow(focused);
}

engine::Ref<engine::Node> Core::Scene() {
    if (!state->scene) {
        state->scene = engine::Scene::Add("Core");
        state->scene->SetPersistent(true);
    }
    return state->scene;
}

// clang-format off
bool Core::IsInitialized() { return state->initializer.IsInitialized(); }
bool Core::IsInitializing() { return state->initializer.IsInitializing(); }
// Taken from the flag here rather than the initializer, so it also covers the time in which the
// state service shuts down.
bool Core::IsDeinitializing() { return state->isDeinitializing; }
bool Core::IsShuttingDown() { return state->isShuttingDown; }

// These references are to the shared state, and nothing in this class clears the delegates between
// a stop and the next start.
engine::Delegate<>& Core::WillInitialize() { return state->willInitialize; }
engine::Delegate<>& Core::InitializationSucceeded() { return state->initializationSucceeded; }
engine::Delegate<>& Core::InitializationFailed() { return state->initializationFailed; }
engine::Delegate<>& Core::WillDeinitialize() { return state->willDeinitialize; }
engine::Delegate<>& Core::Deinitialized() { return state->deinitialized; }
// clang-format on

const std::vector<std::shared_ptr<ICoreService>>& Core::Services() {
    // The vector is emptied at the end and refilled at each start, so iterators into it must not
    // be kept across either.
    return state->initializer.Services();
}

std::shared_ptr<Config::Config> Core::Config() {
    // After an ending this still gives the previous configuration, until the next load replaces
    // it.
    return state->initializer.GetConfig();
}

std::shared_ptr<Initialization::IRemoteConfigHandler> Core::RemoteConfigHandler() {
    return state->initializer.RemoteConfigHandler();
}

std::shared_ptr<Data::IDataService> Core::Data() {
    // Like the getters below, null until the service instances are created. After ShutDown(false)
    // the slots are kept, so the old instance is still returned although Services() is empty.
    return state->initializer.Slot<Data::IDataService>();
}

std::shared_ptr<Engine::IEngineHostService> Core::EngineHost() {
    return state->initializer.Slot<Engine::IEngineHostService>();
}

std::shared_ptr<IActivityService> Core::Activity() {
    return state->initializer.Slot<IActivityService>();
}

std::shared_ptr<States::IStateService> Core::States() {
    return state->initializer.Slot<States::IStateService>();
}

std::shared_ptr<Input::IInputService> Core::Input() {
    return state->initializer.Slot<Input::IInputService>();
}

std::shared_ptr<Assets::IAssetsService> Core::Assets() {
    return state->initializer.Slot<Assets::IAssetsService>();
}

std::shared_ptr<Advertisements::IAdvertsService> Core::Adverts() {
    return state->initializer.Slot<Advertisements::IAdvertsService>();
}

std::shared_ptr<Audio::IAudioService> Core::Audio() {
    return state->initializer.Slot<Audio::IAudioService>();
}

std::shared_ptr<Localization::ILocalizationService> Core::Localization() {
    return state->initializer.Slot<Localization::ILocalizationService>();
}

std::shared_ptr<Plugins::IPluginsService> Core::Plugins() {
    return state->initializer.Slot<Plugins::IPluginsService>();
}

std::shared_ptr<Store::IStoreService> Core::Store() {
    return state->initializer.Slot<Store::IStoreService>();
}

std::shared_ptr<UI::IUIService> Core::UI() {
    return state->initializer.Slot<UI::IUIService>();
}

std::shared_ptr<FilteredLoggerConfigurator::ILoggerConfiguratorService> Core::LoggerConfigurator() {
    return state->initializer.Slot<FilteredLoggerConfigurator::ILoggerConfiguratorService>();
}
