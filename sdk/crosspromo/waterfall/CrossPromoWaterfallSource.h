/*
 * Feeds the ad unit controllers, and a more-games page, with what the cross-promotion server
 * answers. Requests come in by queue name, and the sets of waiting and requested queues and the
 * map of answers are all keyed by that name. The private methods fall into three stages, consent,
 * asking and answers, which share the members at the end of the class.
 */
#pragma once

#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"
#include "sdk/crosspromo/waterfall/MoreGamesWaterfallSource.h"
#include "sdk/services/privacy/Consent.h"

namespace Velmora::CrossPromo::WaterfallSource {

// Asks the cross-promotion server for queues. All but "offline" wait until the player has decided about the
// advertising identifier.
class CrossPromoWaterfallSource final : public IWaterfallsSource, public IMoreGamesWaterfallSource {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(ControllerLookup getAdController) override;
    void Deinitialize() override;

    void PrepareQueueByName(const std::string& queueName, bool cache) override {
        RequestQueueWhenAllowed(queueName, cache);
    }
    engine::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName,
                                                                          engine::CancellationToken cancellationToken,
                                                                          Timeout timeout) override;
    // Empty on this platform.
    engine::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(std::string promotedAppId, AdUnit adUnit,
                                                                             std::uint16_t fidelityType) override;
    void AttachMoreGamesController(engine::Ref<IMoreGamesController> controller) override;

    // Calling an empty std::function throws std::bad_function_call, so this needs a target before
    // a controller is looked up through it.
    ControllerLookup GetAdController;

private:
    using ResponsePtr = std::shared_ptr<CrossPromoWaterfallResponse>;

    // Consent
    void OnConsentChanged(Privacy::ConsentType changed);
    void ProcessConsentStatus(Privacy::ConsentStatus status);
    engine::Task<> GetIdfaAndRequestAds();

    // Asking
    bool AreAllAdUnitsDisabled() const { return configNode_ && configNode_->GetSupportedAdUnits().empty(); }
    void QueryServiceForAds();
    void RequestQueueWhenAllowed(const std::string& queueName, bool cache);
    CrossPromoWaterfallQuery GetQuery(const std::string& queueName) const;
    // Takes the name by value because a coroutine can outlive its caller's string; a reference
    // could dangle after the first suspension.
    engine::Task<> QueryForAdUnitsQueue(std::string queueName, bool cache);

    // Answers
    void ProcessQueueResponse(const std::string& queueName, const ResponsePtr& response);
    void ProcessResponse(const CrossPromoQueue& queue, AdUnit adUnit, const std::string& campaignId,
                         const std::string& queueName) const;

    // While this is null, AreAllAdUnitsDisabled gives false. GetSupportedAdUnits leaves out more
    // games, so a configuration with just queryForMoreGames switched on counts as having all ad
    // units disabled.
    std::shared_ptr<CrossPromoWaterfallSourceConfigNode> configNode_;
    std::unique_ptr<MoreGamesWaterfallSource> moreGamesWaterfallSource_;
    std::string appId_;
    std::string advertisingId_ = kZeroAdvertisingId;
    std::optional<Privacy::ConsentStatus> lastConsentStatus_;
    bool shouldDeferNonOfflineQueueRequests_ = true;
    // A set, so a name added twice takes one place, and names come out sorted, not in the order of
    // asking.
    std::set<std::string> pendingQueues_;
    std::set<std::string> requestedQueues_;
    std::map<std::string, ResponsePtr> lastResponses_;
    bool isInitialized_ = false;
};

}  // namespace Velmora::CrossPromo::WaterfallSource
