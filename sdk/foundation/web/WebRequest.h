#pragma once

#include <array>
#include <mutex>

#include "engine/core/Delegate.h"
#include "engine/core/Static.h"
#include "engine/net/Http.h"
#include "sdk/foundation/web/UrlEncodedPayload.h"

namespace Velmora::Web {

// How a WebRequest ended.
struct WebResponse {
    const std::string& Text() const { return cachedText; }

    std::string cachedText;  // the body, also of an error status
    std::string message;     // why it failed
    int code = 0;            // the HTTP status; 0 when no answer came
    bool success = false;
    engine::HttpHeaders headers;
};

// One HTTP request, made with make_shared. It runs on a worker and keeps itself alive until it has finished; do not
// change it meanwhile. Its events come on that worker unless DispatchEventsInMainThread is set.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static inline engine::Static<bool> DispatchEventsToMainThreadByDefault;
    // The headers that the transport has rules for, and does not simply pass on.
    static constexpr std::array<std::string_view, 14> RestrictedHeaders = {
        "Accept", "Connection", "Content-Length",    "Content-Type", "Date",
        "Expect", "Host",       "If-Modified-Since", "Keep-Alive",   "Proxy-Connection",
        "Range",  "Referer",    "Transfer-Encoding", "User-Agent"};

    explicit WebRequest(std::string url,
                        std::shared_ptr<IWebRequestPayload> payload = UrlEncodedPayload::CreateFromDictionary());

    // Sending. An address that is not http or https throws ArgumentException. The callback follows the events.
    void SetRequestHeader(std::string name, std::string value) {
        customHeaders_.Set(std::move(name), std::move(value));
    }
    void Send(std::function<void()> callback = {});
    void Abort() { cancellation_.Cancel(); }
    bool Sent() const { return sent_; }
    std::string FullUrl() const;

    // The outcome
    bool HasResponse() const { return Response() != nullptr; }
    std::shared_ptr<const WebResponse> Response() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    std::string Url;
    std::shared_ptr<IWebRequestPayload> Payload;
    std::string ContentType;
    std::string Method;
    std::string Authorization;
    int Timeout = 10000;  // milliseconds
    bool AutomaticDecompression = false;
    bool DispatchEventsInMainThread = *DispatchEventsToMainThreadByDefault;

    engine::Delegate<> Succeeded;
    engine::Delegate<> Failed;
    engine::Delegate<> Executed;  // after either of the two

private:
    friend class RequestProcessor;

    engine::HttpRequest Prepare() const;
    void FinalizeRequest(WebResponse response);

    engine::HttpHeaders customHeaders_;
    engine::CancellationSource cancellation_;
    bool sent_ = false;

    mutable std::mutex mutex_;  // for the two below, which the worker changes
    std::shared_ptr<const WebResponse> response_;
    std::function<void()> sendCallback_;
};

// Carries out web requests on the thread pool.
class RequestProcessor {
public:
    static void CreateRequest(std::shared_ptr<WebRequest> request);

private:
    static WebResponse HttpRequestThreadProcessor(const engine::HttpRequest& exchange);
};

}  // namespace Velmora::Web
