/*
 * Works out, within the constructor, which services exist and in what order they start. Discover
 * collects them, Sort puts dependencies first, and CheckRequirements compares what each service
 * requires with what was found. The steps share services_ and depend on their order: dependencies
 * can only be resolved once the list is complete.
 */
#include "sdk/foundation/core/ServicePlan.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/foundation/utility/ExtensionMethods.h"

namespace Velmora::Initialization {

using engine::Type;

ServicePlan::ServicePlan(PropertyTree& config) {
    Discover(config);
    Sort();
    for (const auto& service : services_) CheckRequirements(*service);
}

void ServicePlan::Discover(PropertyTree& config) {
    const auto types = ReflectionUtility::GetInheritingTypes(engine::TypeOf<ICoreService>(), true, true);

    std::vector<const Type*> configurable;
    std::ranges::copy_if(types, std::back_inserter(configurable),
                         [](const Type* type) { return type->OwnAttributes().Has<ServiceTypeKeyAttribute>(); });

    for (const Type* type : types) {
        // A class that implements a configurable interface is left to the second loop, which adds
        // only the one that the configuration chooses. Otherwise rival implementations of one slot
        // would all be started.
        const bool isChosenByConfig =
            std::ranges::any_of(configurable, [&](const Type* slot) { return type->IsA(*slot); });
        if (!type->IsAbstract() && !isChosenByConfig) services_.push_back(CoreServiceInitializer::ForClass(*type));
    }
    for (const Type* interface : configurable) {
        // The name is recorded even if the slot yields no service; it then matches nothing.
        configurableInterfaces_.push_back(interface->FullName());
        if (auto service = CoreServiceInitializer::ForConfigurable(*interface, config)) services_.push_back(service);
    }
}

void ServicePlan::Sort() {
    try {
        // DependenciesOf searches services_ during the sort, so the sorted list replaces it only
        // after the sort has returned.
        services_ = ExtensionMethods::TopologicalSort(
            services_, [this](const auto& service) { return DependenciesOf(*service); }, true);
    } catch (const Exception& cycle) {
        throw Exception(
            engine::Format("Core initialization failed. Cyclic dependency between services found. Details can be found "
                           "in inner exception:\n'{0}'",
                           cycle.what()));
    }
}

ServicePlan::Services ServicePlan::DependenciesOf(const CoreServiceInitializer& service) const {
    const auto& after = service.InitializeAfterServices();
    const auto& required = service.RequiredServices();
    // One list, even an empty one, is enough to switch this default off.
    if (!after && !required) return Matching(configurableInterfaces_);

    Services dependencies = after ? Matching(*after) : Services();
    // A required name without a provider adds nothing here; CheckRequirements reports it later.
    if (required) std::ranges::copy(Matching(*required), std::back_inserter(dependencies));
    return dependencies;
}

ServicePlan::Services ServicePlan::Matching(const CoreServiceInitializer::TypeNames& typeNames) const {
    Services matches;
    // Goes through the services, not the names, so a service that several names match is still
    // listed once.
    std::ranges::copy_if(services_, std::back_inserter(matches), [&](const auto& candidate) {
        return std::ranges::any_of(typeNames, [&](const std::string& name) { return candidate->Matches(name); });
    });
    return matches;
}

void ServicePlan::CheckRequirements(const CoreServiceInitializer& service) {
    if (!service.RequiredServices()) return;

    std::string missing;
    std::string redundant;
    for (const std::string& name : *service.RequiredServices()) {
        // With no provider for A, one for B and two for C, A is listed as missing, C as redundant,
        // and B passes.
        const Services providers = Matching({name});
        if (providers.empty()) missing += engine::Concat(missing.empty() ? "'" : ", '", name, "'");
        if (providers.size() < 2) continue;
        redundant += "\n'" + name + "': ";
        for (const auto& provider : providers) redundant += "'" + provider->ServiceType().FullName() + "', ";
    }
    if (missing.empty() && redundant.empty()) return;

    // Nothing sets this back to true, so one unmet requirement marks the whole plan. Nothing is
    // thrown either: the user of the plan has to ask AreRequirementsMet.
    requirementsMet_ = false;
    Log::Error(engine::Concat(
        "Cannot Initialize Core. Services required by '", service.ServiceType().FullName(),
        "' are not set up correctly.", missing.empty() ? "" : "\nMissing required services: " + missing + ".",
        redundant.empty() ? "" : "\nRedundant implementations found of required service types:" + redundant,
        "\nCheck Service Facade Config Node, install missing services or remove redundant implementations of "
        "services."));
}

}  // namespace Velmora::Initialization
