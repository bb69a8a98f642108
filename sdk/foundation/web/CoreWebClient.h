#pragma once

#include "engine/net/Http.h"

namespace Velmora::Web {

// Fetches one address into a file, gives up on a silent server, and remembers the answer.
class CoreWebClient {
public:
    // Blocks until the download has ended, however it ends.
    const engine::HttpResponse& DownloadFile(const std::string& url, const std::string& path,
                                             std::function<void(engine::HttpProgress)> onProgress) {
        response_ = engine::Http::Perform({.url = url,
                                           .stallTimeout = std::chrono::milliseconds(Timeout),
                                           .downloadTo = path,
                                           .onProgress = std::move(onProgress),
                                           .cancellation = cancellation_.Token()});
        return response_;
    }
    void Cancel() { cancellation_.Cancel(); }  // from any thread

    int StatusCode() const { return response_.status != 0 ? response_.status : 400; }
    const engine::HttpHeaders& ResponseHeaders() const { return response_.headers; }

    int Timeout = 60000;  // milliseconds without progress

private:
    engine::CancellationSource cancellation_;
    engine::HttpResponse response_;
};

}  // namespace Velmora::Web
