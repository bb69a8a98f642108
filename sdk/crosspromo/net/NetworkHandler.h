#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "sdk/foundation/json/Json.h"

namespace Velmora::CrossPromo {

// Tracking addresses that wait for the connection to come back. Each is held once, and only so many.
class CachedRequests {
public:
    static constexpr std::size_t Size = 15;

    void AddRequest(const std::string& url);
    std::optional<std::string> ConsumeRequest();

private:
    std::deque<std::string> requests_;
};

// The client's patient way to its servers. Make one with make_shared; a request keeps it alive.
//
// Attempts follow each other at doubling delays. While there is no connection they go on for ever, in windows of half
// a minute with as long between them; server errors get one window of half an hour.
class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
public:
    static constexpr engine::RealDuration kTimeout{100};
    using Answer = std::optional<std::string>;

    // Whether the last attempt of any request failed to reach its server.
    static bool Offline();
    // Whether the device has no network at all. A server on this machine needs none.
    static bool IsNetworkNotReachable();

    // The body of the answer, or none. With returnEarly, the first attempt that finds no connection is the last.
    template <class Payload>
    engine::Task<Answer> SendJsonPostAsync(const std::string& serverUrl, const std::string& apiRoute,
                                           const Payload& payload, const std::string& logPrefix,
                                           bool returnEarly = false) {
        return Post(serverUrl, JsonPost(serverUrl, apiRoute, Json::SerializeToString(payload)), logPrefix, returnEarly);
    }
    template <class Payload>
    engine::Task<Answer> SendJsonPostAsyncNoRetries(const std::string& serverUrl, const std::string& apiRoute,
                                                    const Payload& payload, const std::string& logPrefix) {
        return PostOnce(JsonPost(serverUrl, apiRoute, Json::SerializeToString(payload)), logPrefix);
    }
    // Whether a tracking address was delivered.
    engine::Task<bool> SendGetAsync(std::string url, std::string logPrefix);

    // Takes effect at the start of the next window.
    void CancelRequests() { stopDownload_ = true; }

private:
    static engine::HttpRequest JsonPost(const std::string& serverUrl, const std::string& apiRoute, std::string json);
    engine::Task<Answer> Post(std::string serverUrl, engine::HttpRequest request, std::string logPrefix,
                              bool returnEarly);
    static engine::Task<Answer> PostOnce(engine::HttpRequest request, std::string logPrefix);
    void ReplayCachedRequest();

    bool stopDownload_ = false;
    CachedRequests cachedRequests_;
};

// Whether the server's answer arrived whole, whatever its status.
inline bool WasAnswered(const engine::HttpResponse& response) {
    return response.IsSuccess() || response.error == engine::HttpError::Status;
}

}  // namespace Velmora::CrossPromo
