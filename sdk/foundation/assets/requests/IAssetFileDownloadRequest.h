#pragma once

#include <functional>
#include <string>

#include "sdk/foundation/assets/AssetsRequestStatusCode.h"

namespace Velmora::Assets {

// One download into the cache.
class IAssetFileDownloadRequest {
public:
    using ProgressCallback = std::function<void(float progress)>;
    using Callback = std::function<void(IAssetFileDownloadRequest& request)>;

    virtual ~IAssetFileDownloadRequest() = default;

    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    AssetsRequestStatusCode StatusCode() const { return statusCode_; }
    void SetStatusCode(AssetsRequestStatusCode statusCode) { statusCode_ = statusCode; }
    virtual std::string Error() const = 0;

    virtual std::string DestinationPath() const = 0;  // the full path of the file
    virtual std::string DownloadedFileLocation()
        const = 0;  // relative to the cache; empty unless this request fetched it
    virtual std::string FileUrl() const = 0;

    // The callbacks run on the main thread, and may be empty.
    virtual void StartDownload(ProgressCallback downloadProgressChangedTo = {}, Callback downloadSucceeded = {},
                               Callback downloadFailed = {}) = 0;
    virtual void CancelDownload() = 0;

private:
    AssetsRequestStatusCode statusCode_ = AssetsRequestStatusCode::Success;
};

// Stands for a download that could not even be prepared.
class FailedProcessingAssetFileDownloadRequest : public IAssetFileDownloadRequest {
public:
    explicit FailedProcessingAssetFileDownloadRequest(std::string fileUrl) : fileUrl_(std::move(fileUrl)) {}

    bool IsDone() const override { return true; }
    bool IsSuccessful() const override { return false; }
    std::string Error() const override { return "Request failed during processing."; }
    std::string DestinationPath() const override { return {}; }
    std::string DownloadedFileLocation() const override { return {}; }
    std::string FileUrl() const override { return fileUrl_; }
    void StartDownload(ProgressCallback, Callback, Callback) override {}
    void CancelDownload() override {}

private:
    std::string fileUrl_;
};

}  // namespace Velmora::Assets
