/*
 * Picks the next creative that may be shown and has its files, and requests downloads for those
 * that lack them. currentAdIndex_ marks whose turn it is, and notReadyElements_ remembers
 * positions passed over while downloading, which are tried first on later calls. Both hold
 * positions in queue_, so creatives may only be added at its end. Advance belongs after an
 * impression.
 */
#include "sdk/crosspromo/model/AdQueue.h"

#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo {

AdQueue::Readiness AdQueue::ReadinessOf(const AdData& creative, Needs needs) {
    if (needs.requireHostContent && creative.remoteHostAssetUrl().empty()) return Readiness::Unfit;
    if (needs.requireAssetContent && creative.remoteContentAssetUrl().empty()) return Readiness::Unfit;
    if (!CrossPromoService::Require()->CanShowAd(creative)) return Readiness::Unfit;
    // An asset without an address counts as ready, so a creative with a video alone waits for that
    // alone.
    return creative.ContentAssetReady() && creative.HostAssetReady() ? Readiness::Ready : Readiness::Downloading;
}

AdDataPtr AdQueue::GetNextReadyQueueElement(Needs needs) {
    const auto isReady = [&](const AdDataPtr& creative) { return ReadinessOf(*creative, needs) == Readiness::Ready; };
    isAnyAdReady_ = isAnyAdReady_ || std::ranges::any_of(queue_, isReady);
    // Until a first creative has been ready, the turn stays where it is. An empty queue also
    // leaves here, so the indexing below has something to point at.
    if (!isAnyAdReady_) return nullptr;

    // Advance can leave the index one past the end.
    if (currentAdIndex_ >= Size()) currentAdIndex_ = 0;
    if (AdDataPtr late = TakeLateCreative(needs)) return late;

    // One lap at most; if it finds nothing, the index is back where it began.
    for (int step = 0; step < Size(); ++step) {
        // TakeLateCreative has just found the remembered ones not ready, so they are passed over
        // without another check.
        const bool isRemembered = std::ranges::count(notReadyElements_, currentAdIndex_) > 0;
        if (!isRemembered) {
            const Readiness readiness = ReadinessOf(*queue_[currentAdIndex_], needs);
            if (readiness == Readiness::Ready) return queue_[currentAdIndex_];
            // Unfit ones are not remembered, so they are judged again on each lap.
            if (readiness == Readiness::Downloading) notReadyElements_.push_back(currentAdIndex_);
        }
        currentAdIndex_ = (currentAdIndex_ + 1) % Size();
        if (!isRemembered) QueueNextAdForDownload();
    }
    return nullptr;
}

AdDataPtr AdQueue::TakeLateCreative(Needs needs) {
    for (const int index : notReadyElements_) {
        if (ReadinessOf(*queue_[index], needs) != Readiness::Ready) continue;
        std::erase(notReadyElements_, index);
        Log::InfoFormat("[CP] Next ad is ready at {0} of {1}", index + 1, Size());
        return queue_[index];
    }
    return nullptr;
}

void AdQueue::Advance() {
    // The creative shows its next content when its turn comes round again.
    if (currentAdIndex_ < Size()) queue_[currentAdIndex_]->RotateContent();
    // Not wrapped here: of three creatives, 2 becomes 3, and the next request for an element makes
    // it 0.
    ++currentAdIndex_;
    QueueNextAdForDownload();
}

void AdQueue::QueueNextAdForDownload() {
    constexpr int kPriority = 2;
    for (int step = 0; step < Size(); ++step) {
        const AdDataPtr creative = queue_[(currentAdIndex_ + step) % Size()];
        // Empty needs: what counts is whether files that have an address are still missing,
        // whichever unit will show them.
        if (ReadinessOf(*creative, {}) != Readiness::Downloading) continue;

        AssetsDownloadManager& downloads = CrossPromoService::Require()->AssetsDownloadManager();
        if (!creative->ContentAssetReady())
            downloads.QueueAssetDownload(creative->remoteContentAssetUrl(), creative, kPriority);
        if (!creative->HostAssetReady())
            downloads.QueueAssetDownload(creative->remoteHostAssetUrl(), creative, kPriority);
        return;
    }
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId_);
    for (int left = std::min(adsDownloadedInAdvance, Size()); left > 0; --left) QueueNextAdForDownload();
}

}  // namespace Velmora::CrossPromo
