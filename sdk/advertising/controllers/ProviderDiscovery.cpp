/*
 * Builds the providers of an ad unit from the registered classes. GetProviders collects the
 * candidates for a result type, has FilterProviderTypes drop those that the configuration rules
 * out, then creates and initialises the rest. A mediation source that cannot be used is logged and
 * costs the unit its mediation providers, while the others can still load.
 */
#include "sdk/advertising/controllers/ProviderDiscovery.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements {
namespace {

using engine::Type;
using engine::TypeOf;
using Types = std::vector<const Type*>;

constexpr const char* kOperation = "GetProviders";

bool IsMediationProviderType(const Type* type) {
    if (type->IsA(TypeOf<IMediationProvider>())) return true;
    // A plain dummy counts as mediation, so an explicit source can displace it. A cross-promotion
    // or bidding dummy does not count through this test.
    return type->IsA(TypeOf<IDummyProvider>()) && !type->IsA(TypeOf<ICrossPromoProvider>()) &&
           !type->IsA(TypeOf<IBiddingProvider>());
}

// The class that the configured source names for the kind, or null.
const Type* SelectedMediationType(const AdvertisementsConfigNode& config, const Type& resultType) {
    const Type* source = config.GetMediationProviderSourceType();
    if (!source) {
        Log::ErrorFormat(
            "[{0}:{1}] Mediation provider source '{2}' could not be resolved for {3}. Only non-mediation providers "
            "will be loaded.",
            kAdvertisements, kOperation, config.mediationProviderSource, resultType.Name());
        return nullptr;
    }
    const Type* selected = config.GetMediationProviderTypeForAdUnit(resultType);
    if (!selected) {
        Log::WarningFormat(
            "[{0}:{1}] Mediation provider source '{2}' does not provide a mediation provider for {3}. Only "
            "non-mediation providers will be loaded.",
            kAdvertisements, kOperation, source, resultType.Name());
        return nullptr;
    }
    const auto* kind = selected->AllAttributes().Find<AdKindAttribute>();
    // The result types are compared by address, so a class marked for a base or derived result
    // type is refused as well.
    if (kind && kind->resultType == &resultType && selected->IsA(TypeOf<IAdProvider>())) return selected;
    Log::ErrorFormat(
        "[{0}:{1}] Provider type '{2}' returned by mediation source '{3}' is not assignable to {4}. Only non-mediation "
        "providers will be loaded.",
        kAdvertisements, kOperation, selected, source, engine::Concat("IAdUnitProvider<", resultType.Name(), ">"));
    return nullptr;
}

Types FilterProviderTypes(Types types, const AdvertisementsConfigNode& config, const Type& resultType) {
    if (config.HasExplicitMediationProviderSource()) {
        const Type* selected = SelectedMediationType(config, resultType);
        // Say the source selects A, and the candidates are A, another mediation class B, a plain
        // dummy and a purely cross-promotion class: A and the last one stay. With nothing
        // selected, A goes too. Classes derived from the selected one are kept.
        std::erase_if(types, [&](const Type* type) {
            return IsMediationProviderType(type) && !(selected && type->IsA(*selected));
        });
    } else if (std::ranges::any_of(types, IsMediationProviderType)) {
        Log::InfoFormat(
            "[{0}:{1}] No mediation provider source configured for {2}; using legacy implicit mediation provider "
            "loading.",
            kAdvertisements, kOperation, resultType.Name());
    }
    // Applied last and whatever the source says, so even a dummy that the source selected is
    // dropped when the setting is off.
    if (!config.useDummyProvidersOnDevice) {
        std::erase_if(types, [](const Type* type) { return type->IsA(TypeOf<IDummyProvider>()); });
    }
    return types;
}

}  // namespace

ProviderList GetProviders(const Type& resultType, const std::string& controllerName) {
    const Types candidates = TypesServing(resultType, TypeOf<IAdProvider>());
    ProviderList providers;
    for (const Type* type : FilterProviderTypes(candidates, *AdvertisementsExtensions::ConfigNode(), resultType)) {
        if (!type->IsCreatable()) continue;
        try {
            // The provider joins the list only after Initialize returns. If creating or
            // initialising it throws a standard exception, it is dropped and the loop goes on to
            // the next class.
            ProviderPtr provider = type->Create().Share<IAdProvider>();
            provider->Initialize();
            providers.push_back(std::move(provider));
        } catch (const std::exception& error) {
            Log::ErrorFormat("[{0}] Exception when initializing provider {1} {2}", controllerName, type->Name(), error);
        }
    }
    return providers;
}

}  // namespace Velmora::Advertisements
