/*
 * Gives ad unit controllers their common queue handling, leaving the making of ads to derived
 * classes. They pass their ad unit and needs to the constructor and take creatives through
 * NextCreative.
 */
#pragma once

#include "sdk/crosspromo/controllers/IAdUnitController.h"
#include "sdk/crosspromo/model/AdQueue.h"

namespace Velmora::CrossPromo {

// A controller with one queue for each placement.
class AdUnitControllerBase : public IAdUnitController {
public:
    AdUnit SupportedAdUnit() const { return adUnit_; }
    std::string DefaultPlacement() const;

    bool IsAvailable() const final { return isAvailable_; }
    void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
    // Uses the same lookup as serving does, including the fallback to the default placement.
    bool IsAdAvailableForPlacement(const std::string& placement) final { return NextCreative(placement) != nullptr; }
    void AdvanceQueue(const std::string& placement) final;

protected:
    AdUnitControllerBase(AdUnit adUnit, AdQueue::Needs needs) : adUnit_(adUnit), needs_(needs) {}

    // Each is null if there is none.
    AdQueue* QueueFor(const std::string& placement);
    AdDataPtr NextCreative(const std::string& placement);
    void QueueNextDownloads();
    static void LogCreated(std::string_view kind, const AdData& creative);

private:
    AdUnit adUnit_;
    // Handed to the queue with each request for a creative.
    AdQueue::Needs needs_;
    std::map<std::string, AdQueue> queues_;
    // Set by SetWaterfallsData, even when it is given no entries.
    bool isAvailable_ = false;
};

}  // namespace Velmora::CrossPromo
