/*
 * Runs one download and moves its result into the cache. StartDownload hands the events to a
 * Callbacks object that holds the request, so the request lives until the download lets go of it.
 * A finished download counts as a success once StoreInCache has adopted the file; until then
 * relativeSavePath_ is the base path, and afterwards the data file. The outcome is settled before
 * the success or failure callback runs.
 */
#include "sdk/foundation/assets/requests/AssetFileDownloadRequest.h"

#include "engine/core/Format.h"
#include "sdk/foundation/assets/cache/Cache.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Assets {

// Owned by the running download and not by the request, so that callbacks which hold the request form no cycle.
struct AssetFileDownloadRequest::Callbacks {
    void OnProgress(float progress) const {
        if (progressChangedTo) progressChangedTo(progress);
    }

    void OnDownloaded() const {
        // A file that arrived but could not be stored goes to the failure callback.
        const Callback& callback = request->StoreInCache() ? successCallback : failureCallback;
        if (callback) callback(*request);
    }

    void OnFailed() const {
        Cache::DeleteFile(request->relativeSavePath_, true);
        request->Finalize(false);
        if (failureCallback) failureCallback(*request);
    }

    std::shared_ptr<AssetFileDownloadRequest> request;
    ProgressCallback progressChangedTo;
    Callback successCallback;
    Callback failureCallback;
};

// FullPath reads relativeSavePath before it is moved from, which rests on download_ being declared
// before relativeSavePath_.
AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string relativeSavePath, std::uint32_t version,
                                                   int timeout)
    : download_(std::make_shared<Web::FileDownloadRequest>(std::move(url), Cache::FullPath(relativeSavePath), timeout)),
      relativeSavePath_(std::move(relativeSavePath)),
      version_(version) {
    download_->DispatchEventsInMainThread = true;
    download_->OverwriteIfExists = true;
}

std::string AssetFileDownloadRequest::DestinationPath() const {
    return Cache::FullPath(relativeSavePath_);
}

void AssetFileDownloadRequest::StartDownload(ProgressCallback downloadProgressChangedTo, Callback downloadSucceeded,
                                             Callback downloadFailed) {
    if (isDone_) return Log::Error("The download process has already been finalized.");
    // The flag stays set, so a request serves for one download.
    if (std::exchange(downloadStarted_, true)) return Log::Error("The download process has already been started");

    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the request.
    const auto callbacks = std::make_shared<Callbacks>(shared_from_this(), std::move(downloadProgressChangedTo),
                                                       std::move(downloadSucceeded), std::move(downloadFailed));
    download_->DownloadProgressChangedTo.Add(callbacks, &Callbacks::OnProgress);
    download_->Succeded.Add(callbacks, &Callbacks::OnDownloaded);
    download_->Failed.Add(callbacks, &Callbacks::OnFailed);
    download_->StartDownload(callbacks);
}

void AssetFileDownloadRequest::Finalize(bool success) {
    isSuccessful_ = success;
    isDone_ = true;
    // Overwrites the status code, so a more exact one has to be set after this call, as
    // FailToStore does.
    SetStatusCode(AnalyzeFileDownloaderStatusCode(download_->StatusCode()));
}

bool AssetFileDownloadRequest::StoreInCache() {
    const std::string path = relativeSavePath_;
    try {
        // Two downloads of one address share a path, so the other may have stored this one's file already.
        const bool isStored = !Utility::FileUtility::FileExists(path, Cache::CacheTargetDirectory) &&
                              Cache::IsCachedVersionUpToDate(path, version_);
        // If another request has already renamed "Temp/a" to "Temp/a.png", that data file is taken
        // over; otherwise AdoptFile does the renaming. An exception leaves both members as they
        // were, so FailToStore still deletes by base path.
        relativeSavePath_ = downloadedFileLocation_ =
            isStored ? Cache::DataFileOf(path)
                     : Cache::AdoptFile(path, version_, download_->GetResponseHeader("Content-Type"));
        Finalize(true);
    } catch (const Exception& error) {
        const auto* fileError = dynamic_cast<const IOException*>(&error);
        // Other exceptions, such as the one for a missing file, cannot be asked about the disk.
        const bool isDiskFull = fileError && fileError->IsDiskFull();
        FailToStore(engine::Format("Could not create meta file for asset '{0}' in version '{1}'{2}", path, version_,
                                   isDiskFull ? ", because disk is full." : ". The file might be corrupted."),
                    isDiskFull ? AssetsRequestStatusCode::NoSpaceOnDisk : AssetsRequestStatusCode::ResourceSaveFailed);
    }
    return isSuccessful_;
}

void AssetFileDownloadRequest::FailToStore(std::string error, AssetsRequestStatusCode statusCode) {
    Log::Error(error);
    // Error() prefers this text, since the download itself ended well.
    storeError_ = std::move(error);
    Cache::DeleteFile(relativeSavePath_, true);
    Finalize(false);
    SetStatusCode(statusCode);
}

}  // namespace Velmora::Assets
