/*
 * Turns requests for remote files into a bounded number of downloads and hands the local paths to
 * the creatives that asked. An address has one entry in requests_, which stays after its download
 * has left queue_, so a later request finds the finished path there or joins those still waiting.
 * A call to ProcessNextQueueElement starts at most one download; the callbacks give the slot back
 * and, unless a failure came while offline, call it again.
 */
#include "sdk/crosspromo/net/AssetsDownloadManager.h"

#include "sdk/crosspromo/net/NetworkHandler.h"
#include "sdk/foundation/assets/IAssetsService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo {

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, const AdDataPtr& element, int priority) {
    const auto [found, isNew] = requests_.try_emplace(remoteUrl);
    AssetRequest& request = found->second;
    if (isNew) queue_.push_back(remoteUrl);
    // Asked for with 4 and then with 6, a waiting file gets min(4, 6) / 2 = 2.
    request.priority =
        isNew ? static_cast<float>(priority) : std::min(request.priority, static_cast<float>(priority)) / 2;

    if (request.localUrl.empty()) {
        request.elements.insert(element);
    } else {
        element->SetLocalUri(remoteUrl, request.localUrl);
    }
    ProcessNextQueueElement();
}

void AssetsDownloadManager::ProcessNextQueueElement() {
    constexpr int kResourceVersion = 1;
    const auto assets = Core::GetService<Assets::IAssetsService>();
    if (activeDownloads_ >= MaximumActiveDownloads || queue_.empty() || !assets) return;

    const auto next =
        std::ranges::min_element(queue_, {}, [&](const std::string& url) { return requests_[url].priority; });
    const std::string url = *next;
    queue_.erase(next);
    // Counted before the call, so that even a callback that came at once would have its slot to
    // give back.
    ++activeDownloads_;

    const engine::Ref self(this);
    assets->DownloadTemporaryResource(
        url, kResourceVersion, {},
        [self](const auto& download) {
            if (self) self->OnContentAssetDownloadSucceeded(download);
        },
        [self](const auto& download) {
            if (self) self->OnContentAssetDownloadFailed(download);
        });
}

// They were never tried, so a restarted service may ask for them again.
void AssetsDownloadManager::StopAllDownloads() {
    // Started downloads have already left queue_, so their entries stay for the callbacks to find.
    for (const std::string& url : std::exchange(queue_, {})) requests_.erase(url);
}

void AssetsDownloadManager::OnContentAssetDownloadSucceeded(const Assets::IAssetFileDownloadRequest& download) {
    Log::InfoFormat("[CP] Received asset {0} {1}", download.FileUrl(), download.DestinationPath());
    if (const auto found = requests_.find(download.FileUrl()); found != requests_.end()) {
        auto& [url, request] = *found;
        // Set before the loop, so that a request for the same address made during it is served at
        // once.
        request.localUrl = download.DestinationPath();
        for (const AdDataPtr& element : std::exchange(request.elements, {}))
            element->SetLocalUri(url, request.localUrl);
    } else {
        Log::WarningFormat("[CP] Could not find matching request for url {0}", download.FileUrl());
    }
    --activeDownloads_;
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnContentAssetDownloadFailed(const Assets::IAssetFileDownloadRequest& download) {
    --activeDownloads_;
    // The slot is free again but nothing new starts; the queue rests until the next request or a
    // download that succeeds.
    if (NetworkHandler::Offline()) return;
    Log::ErrorFormat("[CP] Could not download asset {0} with error {1} status code {2}", download.FileUrl(),
                     download.Error(), download.StatusCode());
    ProcessNextQueueElement();
}

}  // namespace Velmora::CrossPromo
