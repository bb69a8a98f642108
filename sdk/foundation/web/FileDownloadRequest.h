#pragma once

#include <atomic>

#include "engine/core/Delegate.h"
#include "engine/core/Static.h"
#include "sdk/foundation/files/FileUtility.h"
#include "sdk/foundation/web/CoreWebClient.h"
#include "sdk/foundation/web/FileDownloaderStatusCode.h"

namespace Velmora::Web {

// Downloads one address into one file, once. Made with make_shared, it keeps itself alive until it has finished.
// Every failure is an event. Events come on a worker unless DispatchEventsInMainThread is set.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    using TargetDirectory = Utility::TargetDirectory;
    static inline engine::Static<bool> DispatchEventsToMainThreadByDefault;

    // The timeout is the milliseconds that may pass without progress; 0 or less is a minute.
    FileDownloadRequest(std::string fileUrl, std::string destinationPath, int timeout = 0);
    FileDownloadRequest(std::string fileUrl, std::string_view destinationPath, TargetDirectory targetDirectory,
                        int timeout = 0);
    // Names the file after the address.
    FileDownloadRequest(const std::string& fileUrl, TargetDirectory targetDirectory, int timeout = 0);

    // `keepAlive` is held until the last event has been raised, for a listener that nobody else owns.
    void StartDownload(std::shared_ptr<const void> keepAlive = nullptr);
    void CancelDownload() { client_.Cancel(); }

    const std::string& FileUrl() const { return fileUrl_; }
    float DownloadProgress() const { return downloadProgress_; }

    // The outcome
    bool Completed() const { return completed_; }
    std::string Error() const { return completed_ ? error_ : ""; }
    FileDownloaderStatusCode StatusCode() const { return completed_ ? statusCode_ : FileDownloaderStatusCode::Success; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    bool OverwriteIfExists = false;
    bool DispatchEventsInMainThread = *DispatchEventsToMainThreadByDefault;

    engine::Delegate<> DownloadProgressChanged;
    engine::Delegate<float> DownloadProgressChangedTo;
    engine::Delegate<> Succeded;
    engine::Delegate<> Failed;
    engine::Delegate<> Executed;  // after either of the two

private:
    friend class FileDownloadProcessor;

    struct Outcome {
        std::string error;
        FileDownloaderStatusCode statusCode = FileDownloaderStatusCode::Success;
    };
    static Outcome Failure(std::string errorMessage, FileDownloaderStatusCode statusCode);

    std::optional<Outcome> PrepareDestination() const;
    Outcome Download();
    void ReportProgress(engine::HttpProgress progress);
    void Complete(Outcome outcome, std::shared_ptr<const void> keepAlive);

    std::string fileUrl_;
    std::string destinationPath_;
    CoreWebClient client_;
    std::atomic<float> downloadProgress_ = 0;

    // The worker writes the outcome before it sets the flag, and nothing afterwards.
    std::string error_;
    FileDownloaderStatusCode statusCode_ = FileDownloaderStatusCode::Success;
    std::atomic<bool> completed_ = false;
};

// Carries out file downloads on the thread pool.
class FileDownloadProcessor {
public:
    static void CreateRequest(std::shared_ptr<FileDownloadRequest> request, std::shared_ptr<const void> keepAlive);
};

}  // namespace Velmora::Web
