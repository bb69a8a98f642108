/*
 * Downloads a file on the thread pool and turns each ending into an Outcome. StartDownload first
 * prepares the destination on the caller's thread; a refusal goes straight to Complete, otherwise
 * a pool job runs Download and then Complete. Complete stores the outcome and raises Succeded or
 * Failed, then Executed. A shared_ptr must own the request before StartDownload, because the job
 * and the events hold it through shared_from_this.
 */
#include "sdk/foundation/web/FileDownloadRequest.h"

#include "engine/async/ThreadPool.h"
#include "engine/core/Format.h"
#include "engine/os/Files.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/web/EventDispatch.h"

namespace Velmora::Web {

using engine::Format;
using Status = FileDownloaderStatusCode;

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout)
    : fileUrl_(std::move(fileUrl)), destinationPath_(std::move(destinationPath)) {
    if (timeout > 0) client_.Timeout = timeout;
}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string_view destinationPath,
                                         TargetDirectory targetDirectory, int timeout)
    : FileDownloadRequest(std::move(fileUrl),
                          Utility::FileUtility::GetGlobalPathToFile(destinationPath, targetDirectory), timeout) {}

FileDownloadRequest::FileDownloadRequest(const std::string& fileUrl, TargetDirectory targetDirectory, int timeout)
    : FileDownloadRequest(fileUrl, engine::Path(fileUrl).filename().string(), targetDirectory, timeout) {}

void FileDownloadRequest::StartDownload(std::shared_ptr<const void> keepAlive) {
    // Unless its events have to wait for the main thread, a refusal raises them before
    // StartDownload returns, so listeners must be attached beforehand.
    if (std::optional<Outcome> refusal = PrepareDestination()) return Complete(*refusal, std::move(keepAlive));
    FileDownloadProcessor::CreateRequest(shared_from_this(), std::move(keepAlive));
}

std::optional<std::string> FileDownloadRequest::GetResponseHeader(std::string_view name) const {
    // The headers are left alone until completion, since the worker may still be writing the
    // response.
    return completed_ ? client_.ResponseHeaders().Find(name) : std::nullopt;
}

FileDownloadRequest::Outcome FileDownloadRequest::Failure(std::string errorMessage, Status statusCode) {
    // A code that ranks below UnknownError is raised to it, and a higher one passes unchanged.
    // Complete chooses the event by the code alone.
    return {std::move(errorMessage), std::max(statusCode, Status::UnknownError)};
}

std::optional<FileDownloadRequest::Outcome> FileDownloadRequest::PrepareDestination() const {
    const engine::Path destination = destinationPath_;
    if (!OverwriteIfExists && engine::Files::Exists(destination)) {
        return Failure(Format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if you want to "
                              "enable file overwrites.",
                              destinationPath_),
                       Status::FileAlreadyExist);
    }
    try {
        // A bare file name has no parent path, so there is no folder to create.
        if (destination.has_parent_path()) engine::Files::CreateFolder(destination.parent_path());
        return std::nullopt;
    } catch (const engine::FileError& cause) {
        const IOException error(cause);
        if (error.IsDiskFull()) {
            Log::ErrorFormat("Can't start download, because disk is full. HResult: {0}, Message: {1} ", error.HResult(),
                             error.what());
            return Failure("There is no space on the disk.", Status::NoSpaceOnDisk);
        }
        if (error.Code() == IOErrorCode::AccessDenied) {
            const std::string message = "Can't start download, because cannot create directory: Permission denied.";
            Log::ErrorFormat("{0} Message: {1} ", message, error.what());
            return Failure(message, Status::UnknownError);
        }
        return Failure(Format("IOException: {0}", error.what()), Status::UnknownError);
    }
}

FileDownloadRequest::Outcome FileDownloadRequest::Download() try {
    const engine::HttpResponse& response =
        client_.DownloadFile(fileUrl_, destinationPath_, std::bind_front(&FileDownloadRequest::ReportProgress, this));
    switch (response.error) {
        case engine::HttpError::None: return {};
        case engine::HttpError::Timeout: return Failure("Request timed out.", Status::Timeout);
        case engine::HttpError::Cancelled: return Failure("Request has been cancelled.", Status::WebRequestCanceled);
        // Thrown to reach the handler below, which sorts file errors: a full disk gives
        // NoSpaceOnDisk, anything else FileSaveFailed.
        case engine::HttpError::File: throw IOException(response.errorText, response.fileError);
        // StatusCode gives 400 when no status was received, so such a failure is sorted like an
        // HTTP 400.
        default: return Failure(response.errorText, AnalyzeHttpStatusCode(client_.StatusCode()));
    }
} catch (const IOException& error) {
    if (!error.IsDiskFull()) {
        return Failure(Format("Unhandled IO exception during file download.\n{0} ", error.what()),
                       Status::FileSaveFailed);
    }
    Log::Error("Can't start download, because disk is full");
    return Failure("There is no space on the disk to download the file", Status::NoSpaceOnDisk);
} catch (const std::exception& error) {
    return Failure(Format("Unhandled exception during file download.\n{0} ", error.what()), Status::FileSaveFailed);
}

void FileDownloadRequest::ReportProgress(engine::HttpProgress progress) {
    // Whole percents, rounded down: 1999 of 3000 bytes make 66, reported as 0.66. Without a
    // positive total the progress stays 0, which also avoids a division by zero.
    const std::int64_t percent = progress.total > 0 ? progress.received * 100 / progress.total : 0;
    // The local copy gives each event its own value, even if it is raised after downloadProgress_
    // has moved on.
    const float fraction = downloadProgress_ = static_cast<float>(percent) / 100;
    ExecuteEvent(DispatchEventsInMainThread, [self = shared_from_this(), fraction] {
        self->DownloadProgressChanged.RaiseGuarded("FileDownloadRequest::DownloadProgressChanged");
        self->DownloadProgressChangedTo.RaiseGuarded("FileDownloadRequest::DownloadProgressChangedTo", fraction);
    });
}

void FileDownloadRequest::Complete(Outcome outcome, std::shared_ptr<const void> keepAlive) {
    error_ = std::move(outcome.error);
    statusCode_ = outcome.statusCode;
    // Stays after both writes, because the getters hide them until it is set, and before the
    // events, whose listeners may ask for the outcome.
    completed_ = true;
    // The lambda owns the request and keepAlive, so both survive while the events wait for the
    // main thread.
    ExecuteEvent(DispatchEventsInMainThread, [self = shared_from_this(), keepAlive = std::move(keepAlive)] {
        (self->statusCode_ == Status::Success ? self->Succeded : self->Failed)
            .RaiseGuarded("the outcome of a download");
        self->Executed.RaiseGuarded("FileDownloadRequest::Executed");
    });
}

void FileDownloadProcessor::CreateRequest(std::shared_ptr<FileDownloadRequest> request,
                                          std::shared_ptr<const void> keepAlive) {
    engine::ThreadPool::Post([request = std::move(request), keepAlive = std::move(keepAlive)]() mutable {
        FileDownloadRequest::Outcome outcome = request->Download();
        // Once the pool is stopping the outcome is dropped: completed_ stays false and none of the
        // closing events is raised.
        if (!engine::ThreadPool::IsStopping()) request->Complete(std::move(outcome), std::move(keepAlive));
    });
}

}  // namespace Velmora::Web
