/*
 * Pairs a service class with the type that other services know it by, reads its declared
 * dependencies, and runs its single instance. The pair comes from the bases of the class or from
 * the configuration. CreateServiceInstance has to come first, because InitializeService reports
 * failure without an instance. It connects the events of an asynchronous service to two completion
 * sources, which are renewed for each start or stop and handed out as tasks; for a synchronous
 * service the code here completes them directly.
 */
#include "sdk/foundation/core/CoreServiceInitializer.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/PropertyTree.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Initialization {
namespace {

using engine::Type;
using TypeNames = CoreServiceInitializer::TypeNames;

// Searches depth first: a base is tested before its own ancestors, and the whole branch of one
// base before the next base. The order of the declared bases therefore decides between two marked
// interfaces.
const Type* FindIdentifyingInterface(const Type& type) {
    for (const Type* base : type.Bases()) {
        if (base->OwnAttributes().Has<ServiceIdentifyingTypeAttribute>()) return base;
        if (const Type* inherited = FindIdentifyingInterface(*base)) return inherited;
    }
    return nullptr;
}

const Type* ResolveServiceType(const Type& interface, PropertyTree& config) {
    const auto* key = interface.OwnAttributes().Find<ServiceTypeKeyAttribute>();
    if (!key) {
        Log::ErrorFormat("Cannot Initialize Service of type {0}. No 'ServiceTypeKeyAttribute' found on it.",
                         interface.FullName());
        return nullptr;
    }

    // Only looked up, never added: a stored patch may have put a null, or anything else, along the path.
    const auto property = config.GetProperty(key->TypeKey);
    // A missing property and the text "null" both count as not configured, and lead to the default
    // type. If there is no default either, the slot stays without a service.
    const std::string configured = property && property->Value() != "null" ? property->Value() : "";
    if (configured.empty()) return key->DefaultType.empty() ? nullptr : ReflectionUtility::GetType(key->DefaultType);

    const Type* type = ReflectionUtility::GetType(configured);
    // A configured name that finds no type does not fall back to the default. It is logged, and
    // the null result leaves the slot empty.
    if (!type) {
        Log::ErrorFormat(
            "The reflected type {0} was not found in Assembly. This might have happened because of namespace change. "
            "Please verify your 'Services Facade Config'",
            configured);
    }
    return type;
}

// The newer attribute wins even if its list is empty, and the two lists are not merged. The member
// pointers are needed because the fields of the two attributes have different names.
template <class Attribute, class Deprecated>
std::optional<TypeNames> ReadList(const Type& type, TypeNames Attribute::* names, TypeNames Deprecated::* oldNames) {
    if (const auto* attribute = type.AllAttributes().Find<Attribute>()) return attribute->*names;
    if (const auto* attribute = type.AllAttributes().Find<Deprecated>()) return attribute->*oldNames;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<CoreServiceInitializer> CoreServiceInitializer::ForClass(const Type& serviceType) {
    const Type* interface = FindIdentifyingInterface(serviceType);
    return std::make_shared<CoreServiceInitializer>(serviceType, interface ? *interface : serviceType);
}

std::shared_ptr<CoreServiceInitializer> CoreServiceInitializer::ForConfigurable(const Type& interface,
                                                                                PropertyTree& config) {
    const Type* serviceType = ResolveServiceType(interface, config);
    return serviceType ? std::make_shared<CoreServiceInitializer>(*serviceType, interface) : nullptr;
}

CoreServiceInitializer::CoreServiceInitializer(const Type& serviceType, const Type& identifyingType)
    : serviceType_(serviceType),
      identifyingType_(identifyingType),
      required_(ReadList(serviceType, &RequiredServicesAttribute::RequiredServicesTypeNames,
                         &RequiredModulesAttribute::RequiredModulesTypeNames)),
      initializeAfter_(ReadList(serviceType, &InitializeAfterServicesAttribute::ServicesTypeNames,
                                &InitializeAfterModulesAttribute::ModulesTypeNames)) {}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
    // The identifying type is asked first, so its setting outranks that of the class: false on the
    // interface and true on the class gives false.
    for (const Type* type : {&identifyingType_, &serviceType_}) {
        if (const auto* attribute = type->AllAttributes().Find<ServiceInitializationConfigurationAttribute>()) {
            return attribute->FailCoreInitializationOnServiceInitializationFail;
        }
    }
    return false;
}

bool CoreServiceInitializer::Matches(const std::string& typeName) const {
    if (typeName == serviceType_.FullName() || typeName == identifyingType_.FullName()) return true;
    // Any other name counts only if it resolves to an obsolete type that is related to the
    // identifying type, in either direction. Without the obsolete test, a dependency on a shared
    // base such as "Velmora.ICoreService" would match every service that inherits it.
    const Type* type = ReflectionUtility::GetType(typeName);
    return type && type->OwnAttributes().Has<ObsoleteAttribute>() &&
           (type->IsA(identifyingType_) || identifyingType_.IsA(*type));
}

std::string CoreServiceInitializer::ToString() const {
    const bool isConfigurable = identifyingType_.OwnAttributes().Has<ServiceTypeKeyAttribute>();
    return engine::Concat(serviceType_.Name(), " - ",
                          isConfigurable ? "TypeConfigurableCoreServiceInitializer" : "TypeCoreServiceInitializer");
}

void CoreServiceInitializer::CreateServiceInstance() {
    // A repeated call keeps the instance and does not subscribe to its events again.
    if (instance_) return;
    // The class may have been named by the configuration, so its fit is checked at run time. If
    // the policy only logs the failure, the instance stays null and InitializeService later
    // reports false.
    if (!serviceType_.IsA(identifyingType_) || !serviceType_.IsCreatable()) {
        return Exceptions::Throw(
            Exception(engine::Format("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
                                     serviceType_.FullName(), identifyingType_.FullName())));
    }
    instance_ = serviceType_.Create().Share<ICoreService>();

    // Service interfaces inherit virtually, and C++ allows no static_cast down from a virtual
    // base. The null result also tells the synchronous services apart.
    if (auto* async = dynamic_cast<IAsyncCoreService*>(instance_.get())) {
        isAsync_ = true;
        // The handlers are added once and complete whichever source is current when the event
        // arrives, so a restart needs no new subscription.
        async->InitializationSucceeded.Add(this, [this] { initialized_.SetResult(true); });
        async->InitializationFailed.Add(this, [this] { initialized_.SetResult(false); });
        async->Deinitialized.Add(this, [this] { deinitialized_.SetResult(); });
    }
}

engine::Task<bool> CoreServiceInitializer::InitializeService() {
    if (!instance_) return engine::Task<bool>::Completed(false);
    // Another service may have started this one already.
    if (instance_->IsInitialized()) return engine::Task<bool>::Completed(true);

    // The new source must be in place before Initialize is called, since a service that reports at
    // once raises its event inside that call.
    initialized_ = {};
    Log::InfoFormat(
        isAsync_ ? "Will initialize service asynchronously: {0}" : "Will initialize service synchronously: {0}",
        identifyingType_.Name());
    try {
        instance_->Initialize();
        // A synchronous service has settled its flag by now. For an asynchronous one the task
        // stays open until an event completes it.
        if (!isAsync_) initialized_.SetResult(instance_->IsInitialized());
    } catch (...) {
        Log::ErrorFormat("Exception while initializing service '{0}':\n{1}", serviceType_.FullName(),
                         engine::CurrentExceptionText());
        // A throw counts as a failed start. Without this result, whoever waits for the task would
        // not resume.
        initialized_.SetResult(false);
    }
    return initialized_.GetTask();
}

engine::Task<> CoreServiceInitializer::DeinitializeService() {
    deinitialized_ = {};
    try {
        if (instance_) instance_->Deinitialize();
        // Without an instance isAsync_ is still false, so the task completes here and a stop does
        // not hang on a service that was not created.
        if (!isAsync_) deinitialized_.SetResult();
    } catch (...) {
        Log::ErrorFormat("Exception while deinitializing service '{0}':\n{1}", serviceType_.FullName(),
                         engine::CurrentExceptionText());
        deinitialized_.SetResult();
    }
    return deinitialized_.GetTask();
}

}  // namespace Velmora::Initialization
