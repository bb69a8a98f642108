#pragma once

#include "engine/async/Task.h"
#include "sdk/crosspromo/controllers/IAdUnitController.h"
#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora::CrossPromo {

inline constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Fills the controllers' queues. The configuration names the class.
class IWaterfallsSource : public engine::Object {
public:
    using ControllerLookup = std::function<IAdUnitController*(AdUnit)>;
    using Timeout = std::optional<engine::RealDuration>;

    static void Describe(engine::TypeBuilder<IWaterfallsSource>&) {}

    // True once an answer has been processed.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(ControllerLookup getAdController) = 0;
    virtual void Deinitialize() = 0;

    // A cached queue's answer is kept on disk, and stands in when none comes.
    virtual void PrepareQueueByName(const std::string& queueName, bool cache) = 0;
    // Waits for the queue's answer, for 30 s unless told otherwise.
    virtual engine::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(
        AdUnit adUnit, std::string queueName, engine::CancellationToken cancellationToken, Timeout timeout) = 0;
    virtual engine::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(std::string promotedAppId,
                                                                                     AdUnit adUnit,
                                                                                     std::uint16_t fidelityType) = 0;
};

// A source that also knows the more-games page.
class IMoreGamesWaterfallSource {
public:
    virtual ~IMoreGamesWaterfallSource() = default;
    virtual void AttachMoreGamesController(engine::Ref<IMoreGamesController> controller) = 0;
};

}  // namespace Velmora::CrossPromo
