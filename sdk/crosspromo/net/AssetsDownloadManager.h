#pragma once

#include "sdk/crosspromo/model/AdData.h"
#include "sdk/foundation/assets/requests/IAssetFileDownloadRequest.h"

namespace Velmora::CrossPromo {

// Fetches the creatives' files into the asset cache, a few at a time and the most wanted first. Each address is tried
// once in a run.
class AssetsDownloadManager : public engine::Object {
public:
    // A lower priority goes first. Asking again for a file that still waits halves its priority.
    void QueueAssetDownload(const std::string& remoteUrl, const AdDataPtr& element, int priority);
    void ProcessNextQueueElement();

    // These two concern only the downloads that have not started.
    bool IsQueued(const std::string& assetUrl) const { return std::ranges::count(queue_, assetUrl) > 0; }
    void StopAllDownloads();

    int MaximumActiveDownloads = 3;

private:
    struct AssetRequest {
        std::string localUrl;
        float priority = 0;
        std::set<AdDataPtr> elements;  // the creatives that wait for it
    };

    void OnContentAssetDownloadSucceeded(const Assets::IAssetFileDownloadRequest& download);
    void OnContentAssetDownloadFailed(const Assets::IAssetFileDownloadRequest& download);

    std::map<std::string, AssetRequest> requests_;
    Urls queue_;
    int activeDownloads_ = 0;
};

}  // namespace Velmora::CrossPromo
