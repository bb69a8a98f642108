#pragma once

#include "sdk/foundation/assets/requests/IAssetFileDownloadRequest.h"
#include "sdk/foundation/web/FileDownloadRequest.h"

namespace Velmora::Assets {

// Downloads one file into the cache, names it by its content type and writes its record. One that is started must be
// made with make_shared; it then keeps itself alive until it has finished.
class AssetFileDownloadRequest : public IAssetFileDownloadRequest,
                                 public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    AssetFileDownloadRequest(std::string url, std::string relativeSavePath, std::uint32_t version, int timeout);

    bool IsDone() const override { return isDone_; }
    bool IsSuccessful() const override { return isSuccessful_; }
    std::string Error() const override { return storeError_.empty() ? download_->Error() : storeError_; }
    std::string DestinationPath() const override;
    std::string DownloadedFileLocation() const override { return downloadedFileLocation_; }
    std::string FileUrl() const override { return download_->FileUrl(); }

    void StartDownload(ProgressCallback downloadProgressChangedTo = {}, Callback downloadSucceeded = {},
                       Callback downloadFailed = {}) override;
    void CancelDownload() override { download_->CancelDownload(); }
    void Finalize(bool success);

    // Listeners added before the start hear of the outcome before the file is in the cache.
    Web::FileDownloadRequest& FileDownload() const { return *download_; }

private:
    struct Callbacks;

    bool StoreInCache();
    void FailToStore(std::string error, AssetsRequestStatusCode statusCode);

    std::shared_ptr<Web::FileDownloadRequest> download_;
    std::string relativeSavePath_;
    std::uint32_t version_;
    std::string downloadedFileLocation_;
    std::string storeError_;
    bool downloadStarted_ = false;
    bool isDone_ = false;
    bool isSuccessful_ = false;
};

}  // namespace Velmora::Assets
