#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// What a service says about itself in its Describe. docs/sdk.md shows them in use.
namespace Velmora {

// The C++ name of a type with dots for its colons: "Velmora.Input.InputService".
std::string DottedName(const std::type_info& type);

// On a class: each of these must be provided by exactly one service, which starts first. A class with neither this nor
// an initialise-after list starts after every configurable service; an empty list means no dependencies at all.
struct RequiredServicesAttribute {
    std::vector<std::string> RequiredServicesTypeNames;
};

// On a class: those of these that exist start first.
struct InitializeAfterServicesAttribute {
    std::vector<std::string> ServicesTypeNames;
};

// The two lists from types. Full names may be added for services of modules that this one cannot include.
template <class... Services>
RequiredServicesAttribute RequiredServices(std::vector<std::string> byName = {}) {
    byName.insert(byName.begin(), {DottedName(typeid(Services))...});
    return {std::move(byName)};
}
template <class... Services>
InitializeAfterServicesAttribute InitializeAfterServices(std::vector<std::string> byName = {}) {
    return {RequiredServices<Services...>(std::move(byName)).RequiredServicesTypeNames};
}

// Deprecated twins of the two lists, read only where the newer one is absent.
struct RequiredModulesAttribute {
    std::vector<std::string> RequiredModulesTypeNames;
};
struct InitializeAfterModulesAttribute {
    std::vector<std::string> ModulesTypeNames;
};

// On an interface: the configuration chooses its class, by the full name found under a path.
struct ServiceTypeKeyAttribute {
    std::string TypeKey;
    std::string DefaultType;

    // For a key under "servicesFacade/servicesConfig".
    static ServiceTypeKeyAttribute Slot(std::string_view key, std::string defaultType = {}) {
        return {"servicesFacade/servicesConfig/" + std::string(key), std::move(defaultType)};
    }
};

// On any type: a name under which stored data may still refer to it.
struct FormerlyKnownAsAttribute {
    std::string PreviousName;
};

// On a deprecated type. A dependency on such an interface also finds the service that replaced it.
struct ObsoleteAttribute {
    std::string Message;
};

namespace Initialization {

// On a service's own interface: the name by which other services depend on it.
struct ServiceIdentifyingTypeAttribute {};

// On the identifying interface or the class.
struct ServiceInitializationConfigurationAttribute {
    bool FailCoreInitializationOnServiceInitializationFail = false;
};

// Marks a service without which the SDK does not start.
inline constexpr ServiceInitializationConfigurationAttribute kEssentialService{true};

}  // namespace Initialization
}  // namespace Velmora
