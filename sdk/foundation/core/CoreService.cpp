/*
 * Guards the start and stop of a service with a flag, and turns the completion callbacks of
 * asynchronous services into events. In the synchronous base the flag changes once the derived
 * hook has returned; in the asynchronous one it changes when the hook's callback arrives. A call
 * that does not fit the flag logs a warning and does not reach the hook.
 */
#include "sdk/foundation/core/CoreService.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora {
namespace {

void WarnAlreadyInitialized(const ICoreService& service) {
    Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                       DottedName(typeid(service)));
}

void WarnNotInitialized(const ICoreService& service) {
    Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                       DottedName(typeid(service)));
}

}  // namespace

void ICoreService::Describe(engine::TypeBuilder<ICoreService>& type) {
    type.Base<ICoreServiceBase>();
}

void IAsyncCoreService::Describe(engine::TypeBuilder<IAsyncCoreService>& type) {
    type.Base<ICoreService>();
}

void CoreService::Describe(engine::TypeBuilder<CoreService>& type) {
    type.Base<ICoreService>();
}

void CoreService::Initialize() {
    if (isInitialized_) return WarnAlreadyInitialized(*this);
    OnInitialize();
    // Set after the hook, so a service whose OnInitialize throws still counts as not initialized.
    isInitialized_ = true;
}

void CoreService::Deinitialize() {
    if (!isInitialized_) return WarnNotInitialized(*this);
    OnDeinitialize();
    isInitialized_ = false;
}

void AsyncCoreService::Describe(engine::TypeBuilder<AsyncCoreService>& type) {
    type.Base<IAsyncCoreService>();
}

void AsyncCoreService::Initialize() {
    if (isInitialized_) return WarnAlreadyInitialized(*this);
    WillInitialize();
    // The result may come long after this call has returned, so the reference is tested before
    // use.
    OnInitialize([self = engine::Ref(this)](bool success) {
        if (self) self->OnInitializationFinished(success);
    });
}

void AsyncCoreService::Deinitialize() {
    if (!isInitialized_) {
        WarnNotInitialized(*this);
        return OnDeinitialized();
    }
    WillDeinitialize();
    OnDeinitialize([self = engine::Ref(this)] {
        if (self) self->OnDeinitialized();
    });
}

void AsyncCoreService::OnInitializationFinished(bool success) {
    // The flag is stored before the event is raised: handlers already see the new state through
    // IsInitialized.
    isInitialized_ = success;
    (success ? InitializationSucceeded : InitializationFailed)();
}

void AsyncCoreService::OnDeinitialized() {
    isInitialized_ = false;
    Deinitialized();
}

}  // namespace Velmora
