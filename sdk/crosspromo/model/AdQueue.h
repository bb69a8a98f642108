#pragma once

#include "sdk/crosspromo/model/AdData.h"

namespace Velmora::CrossPromo {

// The creatives of one placement, which take turns. It has their files downloaded ahead of need.
class AdQueue {
public:
    // Which files a unit cannot do without.
    struct Needs {
        bool requireHostContent = false;
        bool requireAssetContent = false;
    };

    explicit AdQueue(std::string placementId) : placementId_(std::move(placementId)) {}

    int Size() const { return static_cast<int>(queue_.size()); }
    void Add(AdDataPtr creative) { queue_.push_back(std::move(creative)); }

    // Null if none is ready. Asking moves the queue past creatives that are not; those go first once they are.
    AdDataPtr GetNextReadyQueueElement(Needs needs);
    bool IsNextAdAvailable(Needs needs) { return GetNextReadyQueueElement(needs) != nullptr; }
    // After an impression.
    void Advance();

    // Asks for the files of the first creative, from the current one on, that lacks some.
    void QueueNextAdForDownload();
    void StartDownloadingAssets(int adsDownloadedInAdvance);

private:
    enum class Readiness { Unfit, Downloading, Ready };
    static Readiness ReadinessOf(const AdData& creative, Needs needs);
    AdDataPtr TakeLateCreative(Needs needs);

    std::string placementId_;
    std::vector<AdDataPtr> queue_;
    int currentAdIndex_ = 0;
    std::vector<int> notReadyElements_;
    bool isAnyAdReady_ = false;  // never cleared
};

}  // namespace Velmora::CrossPromo
