/*
 * Sorts waterfall entries into queues by placement and draws creatives from them.
 * SetWaterfallsData fills the queues, starts their downloads and opens the controller, and until
 * then NextCreative yields nothing. Lookups go through QueueFor, which falls back to the default
 * placement's queue.
 */
#include "sdk/crosspromo/controllers/AdUnitControllerBase.h"

#include "sdk/crosspromo/CrossPromoConfigNode.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo {

std::string AdUnitControllerBase::DefaultPlacement() const {
    return CrossPromoConfigNode::Current()->Of(adUnit_).defaultPlacementIdentifier;
}

void AdUnitControllerBase::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
    for (const WaterfallEntry& entry : entries) {
        // A queue is made for a placement's first entry. On a later call the existing queue stays
        // and takes the new entries as well.
        AdQueue& queue = queues_.try_emplace(entry.targetPlacement, entry.targetPlacement).first->second;
        queue.Add(AdData::FromWaterfallEntry(entry));
    }
    const int inAdvance = CrossPromoConfigNode::Current()->Of(adUnit_).adsDownloadedInAdvance;
    // Downloads start after all entries are in, because the offline queue asks for its full size.
    for (auto& [placement, queue] : queues_) {
        queue.StartDownloadingAssets(placement == CrossPromoConfigNode::OfflineQueueName ? queue.Size() : inAdvance);
    }
    isAvailable_ = true;
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
    if (placement.empty()) return Exceptions::Throw(ArgumentNullException("placement"));
    if (AdQueue* queue = QueueFor(placement)) queue->Advance();
}

AdQueue* AdUnitControllerBase::QueueFor(const std::string& placement) {
    auto found = queues_.find(placement);
    // A placement without a queue of its own shares the default one, so advancing it moves the
    // default queue on.
    if (found == queues_.end()) found = queues_.find(DefaultPlacement());
    return found == queues_.end() ? nullptr : &found->second;
}

AdDataPtr AdUnitControllerBase::NextCreative(const std::string& placement) {
    AdQueue* queue = isAvailable_ ? QueueFor(placement) : nullptr;
    return queue ? queue->GetNextReadyQueueElement(needs_) : nullptr;
}

void AdUnitControllerBase::QueueNextDownloads() {
    for (auto& [placement, queue] : queues_) queue.QueueNextAdForDownload();
}

void AdUnitControllerBase::LogCreated(std::string_view kind, const AdData& creative) {
    Log::InfoFormat("[CP] Created {0} ad with content at index {1} out of {2}.", kind, creative.ContentIndex + 1,
                    creative.contents.size());
}

}  // namespace Velmora::CrossPromo
