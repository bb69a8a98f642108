/*
 * Starts and stops the services that the configuration selects, one after another. Initialize
 * loads the configuration, optionally waits for a remote config handler, then plans, creates and
 * awaits the services; EndInitialization records the outcome and calls back. Deinitialize walks
 * the same registry backwards, stops the handler and resets the state so that a new start can
 * follow. The flags guard against overlapping runs.
 */
#include "sdk/foundation/core/CoreInitializer.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/IRemoteConfigHandler.h"
#include "sdk/foundation/core/StartupConfig.h"
#include "sdk/foundation/facade/IPluginsService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Initialization {
namespace {

constexpr const char* kCoreName = "Core";

// A failure is logged and becomes null, so a bad type name costs the remote configuration but not
// the start.
std::shared_ptr<IRemoteConfigHandler> CreateRemoteConfigHandler(const std::string& typeName) {
    try {
        return ReflectionUtility::CreateInstance(typeName).Share<IRemoteConfigHandler>();
    } catch (...) {
        Log::ErrorFormat("Cannot create the remote config handler '{0}':\n{1}", typeName,
                         engine::CurrentExceptionText());
        return nullptr;
    }
}

}  // namespace

void CoreInitializer::InitializeLocalConfig() {
    // The flag is tested instead of config_, because stopping clears the flag but keeps the
    // object; the next start therefore loads again.
    if (isConfigLoaded_) return;
    config_ = Config::ConfigTools::LoadConfig();
    isConfigLoaded_ = true;
}

bool CoreInitializer::InitializeAutomatically() const {
    const auto node = config_ ? config_->GetPropertyTree(ServicesFacadeConfigNode::ConfigKey) : nullptr;
    const auto property = node ? node->GetProperty("initializeCoreAutomatically") : nullptr;
    // A missing configuration, node or property counts as yes. "True" also gives true, while "1"
    // gives false.
    return !property || engine::ToLower(property->Value()) == "true";
}

// A refused call drops its callback without calling it; the callback of the run in progress is
// untouched.
void CoreInitializer::Initialize(ResultCallback callback) {
    if (isInitialized_) {
        return Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
    }
    if (isInitializing_) {
        return Log::Warning(
            "Core is in process of initialization. Cannot Initialize it again until current initialization process "
            "fails or until it's deinitialized.");
    }
    initializationCallback_ = std::move(callback);
    isInitializing_ = true;

    InitializeLocalConfig();
    // Needed before any service starts, since FailsTheStart reads the ignored types from it.
    settings_ = config_->GetDeserializedPropertyTree<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::ConfigKey);
    // True means the start continues later, from the handler's callback.
    if (StartRemoteConfigHandler()) return;
    InitializeServices();
    // Has to follow InitializeServices, which fills the slot this looks in.
    ReportChangedConfig();
}

bool CoreInitializer::StartRemoteConfigHandler() {
    remoteConfigHandler_ = CreateRemoteConfigHandler(settings_->remoteConfigHandlerTypeName);
    if (!remoteConfigHandler_) return false;

    // Waiting takes both an awaitable handler and the setting. If either is missing, the handler
    // runs alongside and the services start at once.
    if (!remoteConfigHandler_->IsAwaitable() || !settings_->waitForRemoteConfig) {
        remoteConfigHandler_->Initialize({});
        return false;
    }
    // A handler may report every later download through the same callback.
    remoteConfigHandler_->Initialize([self = engine::Ref(this), reported = std::make_shared<bool>()] {
        // The shared bool starts as false, so the first report passes and sets it; a second finds
        // true and does not start the services again. The test of self covers an initializer that
        // is gone by then.
        if (self && !std::exchange(*reported, true)) self->InitializeServices();
    });
    return true;
}

void CoreInitializer::InitializeServices() {
    // Set up first, so that errors raised while planning or starting services already follow the
    // configured diagnostics.
    Exceptions::Initialize(config_->GetPropertyTree(DiagnosticsConfig::ConfigKey));
    const ServicePlan plan(*config_);
    // Ends the start before an instance is created, and so calls back before this method returns.
    if (!plan.AreRequirementsMet()) return EndInitialization(false);

    registry_ = plan.Ordered();
    CreateServiceInstances();
    InitializeSequentialAsync();
}

void CoreInitializer::CreateServiceInstances() {
    // A failed start leaves its instances behind and cannot be deinitialized, so a retry would
    // otherwise list them twice.
    instances_.clear();
    for (const auto& service : registry_) {
        service->CreateServiceInstance();
        if (!service->ServiceInstance()) continue;
        instances_.push_back(service->ServiceInstance());
        // Keyed by the identifying type, not the concrete class, which is how Core finds a service
        // by its interface. A later service with the same identifying type replaces the earlier
        // one.
        slots_[service->ServiceIdentifyingType().Id()] = service->ServiceInstance();
    }
}

engine::Task<> CoreInitializer::InitializeSequentialAsync() {
    try {
        for (const auto& service : registry_) {
            // Awaited in turn, so a service can rely on those ahead of it having finished.
            const bool started = co_await service->InitializeService();
            const std::string& name = service->ServiceType().FullName();
            Log::InfoFormat("Initialize service of type '{0}'", name);
            // A tolerated failure moves on to the next service; any other ends the start and
            // leaves the remaining ones uninitialized.
            if (started || !FailsTheStart(*service)) continue;
            Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'", name);
            co_return OnInitializationFinished(false);
        }
        OnInitializationFinished(true);
    } catch (...) {
        Log::ErrorFormat("Exception while initializing services:\n{0}", engine::CurrentExceptionText());
    }
}

bool CoreInitializer::FailsTheStart(const CoreServiceInitializer& failed) const {
    // A service that is marked as essential still does not fail the start if its full type name is
    // in the ignored list.
    return failed.FailCoreInitializationOnServiceInitializationFail() &&
           std::ranges::count(settings_->ignoredInitializationFailureTypes, failed.ServiceType().FullName()) == 0;
}

void CoreInitializer::OnInitializationFinished(bool success) {
    Log::InfoFormat("'{0}' initialization finished with {1}.", kCoreName, success ? "success" : "failure");
    EndInitialization(success);
}

void CoreInitializer::EndInitialization(bool success) {
    isInitializing_ = false;
    isInitialized_ = success;
    // The flags are set first, so the callback sees the final state. The member is emptied before
    // the call, so a callback that starts again after a failure can store a new one.
    if (const auto callback = std::exchange(initializationCallback_, {})) callback(success);
}

void CoreInitializer::ReportChangedConfig() const {
    const auto plugins = Slot<Plugins::IPluginsService>();
    if (plugins && !Config::ConfigTools::IsHashValid()) plugins->Tracking().LogEvent("core_config_hash_mismatch");
}

// A refused call still runs the callback, at once, and the callback must not be empty since it is
// called untested.
void CoreInitializer::Deinitialize(bool clearServiceInstances, Action callback) {
    if (!isInitialized_) {
        Log::Warning("Cannot start deinitialization process until Core is initialized.");
        return callback();
    }
    if (isDeinitializing_) {
        Log::Warning(
            "Core is being deinitialized. Cannot start another deinitialization process until current one is "
            "finished.");
        return callback();
    }
    isDeinitializing_ = true;
    Log::InfoFormat("Deinitializing Core class of type '{0}'", kCoreName);
    DeinitializeSequentialAsync(clearServiceInstances, std::move(callback));
}

engine::Task<> CoreInitializer::DeinitializeSequentialAsync(bool clearServiceInstances, Action callback) {
    // Reverse of the starting order: services started as A, B, C stop as C, B, A, so one that
    // depends on an earlier service still has it.
    for (auto service = registry_.rbegin(); service != registry_.rend(); ++service) {
        Log::InfoFormat("Deinitialize service of type '{0}'", (*service)->ServiceType().FullName());
        co_await (*service)->DeinitializeService();
    }
    co_await StopRemoteConfigHandler();

    remoteConfigHandler_.reset();
    config_->ClearWeakReferences();
    isConfigLoaded_ = false;
    settings_.reset();
    // Kept slots let the getters go on returning the stopped services until a later start
    // overwrites them.
    if (clearServiceInstances) slots_.clear();
    instances_.clear();
    registry_.clear();
    // Cleared after the rest, because Initialize is refused while isInitialized_ holds; the
    // callback may then start again.
    isInitialized_ = isDeinitializing_ = false;
    callback();
}

// Turns the handler's callback into a task. With no handler it is complete already; otherwise the
// deinitialization waits until the handler calls back.
engine::Task<> CoreInitializer::StopRemoteConfigHandler() {
    if (!remoteConfigHandler_) return engine::Task<>::Completed();
    const engine::CompletionSource<> stopped;
    remoteConfigHandler_->Deinitialize([stopped] { stopped.SetResult(); });
    return stopped.GetTask();
}

}  // namespace Velmora::Initialization
