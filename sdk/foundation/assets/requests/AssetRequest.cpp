/*
 * Carries a request from its start to one of its ends. Finish, Fail and CancelDownload lead to
 * End, which settles the result before OnFinished tells the listeners. An error text has to be set
 * before Finish(false), or the error is reported as unknown.
 */
#include "sdk/foundation/assets/requests/AssetRequest.h"

#include "sdk/foundation/logging/Log.h"

namespace Velmora::Assets {

void AssetRequest::CancelDownload() {
    if (state_ != AssetRequestState::Downloading) {
        return Log::Warning("Cannot cancel request which is currently not downloading file.");
    }
    if (FileDownloadRequest) FileDownloadRequest->CancelDownload();
    StatusCode = AssetsRequestStatusCode::ClientClosedRequest;
    Error = GetMessage(StatusCode);
    End(false);
}

void AssetRequest::SetProgress(float progress) {
    progress_ = progress;
    OnProgressUpdated();
}

void AssetRequest::Finish(bool success) {
    if (success) {
        Log::Info("Asset request has been completed.");
    } else if (Error.empty()) {
        // Fail with an empty text also lands here, and its own status code is replaced.
        StatusCode = AssetsRequestStatusCode::UnknownError;
        Error = "Unknown texture request error.";
        Log::Error("Asset request finished with an unknown error.");
    } else {
        Log::ErrorFormat("Asset request finished with an error: \"{0}\".", Error);
    }
    End(success);
}

void AssetRequest::Fail(AssetsRequestStatusCode statusCode, std::string error) {
    StatusCode = statusCode;
    Error = std::move(error);
    state_ = AssetRequestState::Idle;
    Finish(false);
}

void AssetRequest::End(bool success) {
    isSuccessful_ = success;
    // Progress goes to 1 on failure too, and its listeners hear of it before isDone_ is set.
    SetProgress(1);
    state_ = AssetRequestState::Idle;
    isDone_ = true;
    OnFinished();
}

}  // namespace Velmora::Assets
