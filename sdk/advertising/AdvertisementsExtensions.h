#pragma once

#include <limits>

#include "engine/async/Task.h"
#include "sdk/advertising/model/IAdUnitProvider.h"

namespace Velmora::Advertisements {

class AdvertisementsConfigNode;
class IAdUnitControllerBase;

// The first word of most log prefixes.
inline constexpr const char* kAdvertisements = "Advertisements";
// As a time limit: none.
inline constexpr int PrepareUntilCancelledTimeoutMs = std::numeric_limits<int>::max();

// What controllers and selectors share: the configuration, and loading one provider's ad within a time limit.
class AdvertisementsExtensions {
public:
    // Null until the SDK's configuration has been loaded.
    static std::shared_ptr<AdvertisementsConfigNode> ConfigNode();
    static bool DebugProviderStateChanges();

    static std::string GetAdUnitName(const engine::Type& resultType);
    static std::string TimeSinceStartup();

    // An interface always matches the classes that implement it.
    static bool MatchesProviderType(const ProviderPtr& provider, const engine::Type& providerType,
                                    bool includeDerivedTypes);
    static bool IsProviderReady(const IAdUnitControllerBase& controller, const engine::Type& providerType,
                                bool includeDerivedTypes);

    // Whether the provider is ready by its next decisive state, the time limit or the cancellation. It never fails.
    static engine::Task<bool> PrepareOrTimeout(ProviderPtr provider, std::string placement, int timeoutMs,
                                               engine::CancellationToken cancellationToken);
    // Within the configured limit.
    static engine::Task<bool> PrepareOrTimeout(ProviderPtr provider, std::string placement,
                                               engine::CancellationToken cancellationToken);
    // The provider if it gets ready, or else null.
    static engine::Task<ProviderPtr> PrepareAsync(ProviderPtr provider, std::string placement,
                                                  engine::CancellationToken cancellationToken = {});
};

}  // namespace Velmora::Advertisements
