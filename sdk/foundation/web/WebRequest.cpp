/*
 * Carries an HTTP request from the calling thread to a pool worker, and its outcome back to the
 * listeners. Send stores the callback and hands the request to RequestProcessor, which has the
 * exchange built on the caller's thread, performs it on a worker and passes the result to
 * FinalizeRequest. The response is stored before the events are raised, so listeners can read it.
 * The mutex covers just the response and the callback, which both threads touch.
 */
#include "sdk/foundation/web/WebRequest.h"

#include "engine/async/ThreadPool.h"
#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/web/EventDispatch.h"

namespace Velmora::Web {
namespace {

void ApplyHeader(engine::HttpHeaders& headers, const std::string& name, const std::string& value) {
    const auto matches = [&](std::string_view other) { return engine::EqualsIgnoreCase(name, other); };
    const auto restricted = std::ranges::find_if(WebRequest::RestrictedHeaders, matches);
    if (restricted == WebRequest::RestrictedHeaders.end()) return headers.Set(name, value);

    // The length always comes from the body.
    if (matches("Proxy-Connection") || matches("Range") || matches("Content-Length")) return;
    // Sent as a Connection header, with the value read as a boolean.
    if (matches("Keep-Alive")) return headers.Set("Connection", engine::ParseBool(value) ? "keep-alive" : "close");
    const auto date =
        matches("Date") || matches("If-Modified-Since") ? engine::DateTime::TryParse(value) : std::nullopt;
    // The table's spelling replaces the caller's, so "user-agent" goes out as "User-Agent". A date
    // that does not parse is passed on as given.
    headers.Set(std::string(*restricted), date ? date->ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'") : value);
}

}  // namespace

WebRequest::WebRequest(std::string url, std::shared_ptr<IWebRequestPayload> payload)
    : Url(std::move(url)), Payload(std::move(payload)) {
    if (!Payload) throw ArgumentNullException("payload");
    // Defaults from the payload, which the caller may overwrite before Send.
    ContentType = Payload->ContentType();
    Method = Payload->DefaultMethod();
}

void WebRequest::Send(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        sendCallback_ = std::move(callback);
    }
    sent_ = true;
    // A fresh source keeps an Abort of an earlier send from cancelling this one. It must be in
    // place before CreateRequest, because Prepare takes its token.
    cancellation_ = engine::CancellationSource();
    RequestProcessor::CreateRequest(shared_from_this());
}

std::string WebRequest::FullUrl() const {
    return Payload->AttachToUri() ? Url + Payload->Payload() : Url;
}

std::shared_ptr<const WebResponse> WebRequest::Response() const {
    std::lock_guard lock(mutex_);
    return response_;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    const auto response = Response();
    return response ? response->headers.Find(name) : std::nullopt;
}

engine::HttpRequest WebRequest::Prepare() const {
    engine::HttpRequest exchange{.url = FullUrl(),
                                 .method = Method,
                                 .body = Payload->BinaryData(),
                                 .timeout = std::chrono::milliseconds(Timeout),
                                 .stallTimeout = {},
                                 .decompress = AutomaticDecompression,
                                 .cancellation = cancellation_.Token()};
    // This runs within Send, so the exception reaches the caller and nothing is posted.
    if (!engine::Http::IsWebAddress(exchange.url)) {
        throw ArgumentException("\"" + Url + "\" is not an http or https address.");
    }
    if (!ContentType.empty()) exchange.headers.Set("Content-Type", ContentType);
    for (const auto& [name, value] : customHeaders_) ApplyHeader(exchange.headers, name, value);
    // Applied after the custom headers, so this field has the last word over a custom header of
    // the same name.
    if (!Authorization.empty()) exchange.headers.Set("Authorization", Authorization);
    return exchange;
}

void WebRequest::FinalizeRequest(WebResponse response) {
    // Read before the response is moved from below.
    const bool success = response.success;
    std::function<void()> callback;
    {
        std::lock_guard lock(mutex_);
        response_ = std::make_shared<WebResponse>(std::move(response));
        // Taken out under the lock but run outside it: a listener that calls Response() would
        // otherwise lock the same non-recursive mutex again.
        callback = std::exchange(sendCallback_, nullptr);
    }
    ExecuteEvent(DispatchEventsInMainThread, [self = shared_from_this(), success, callback] {
        (success ? self->Succeeded : self->Failed).RaiseGuarded("the outcome of a web request");
        self->Executed.RaiseGuarded("WebRequest::Executed");
        if (callback) callback();
    });
}

void RequestProcessor::CreateRequest(std::shared_ptr<WebRequest> request) {
    // The capture is initialised on the calling thread, so Prepare runs there and the worker uses
    // only the finished exchange. The captured pointer keeps the request alive.
    engine::ThreadPool::Post([request, exchange = request->Prepare()] {
        WebResponse response = HttpRequestThreadProcessor(exchange);
        // While the pool is stopping, the outcome is dropped: no response is stored, and neither
        // events nor callback run.
        if (!engine::ThreadPool::IsStopping()) request->FinalizeRequest(std::move(response));
    });
}

// An exception ends as a default response, with code 0 and success false, so the request still
// finishes through Failed and Executed.
WebResponse RequestProcessor::HttpRequestThreadProcessor(const engine::HttpRequest& exchange) {
    try {
        engine::HttpResponse answer = engine::Http::Perform(exchange);
        return {std::move(answer.body), answer.errorText, answer.status, answer.IsSuccess(), answer.headers};
    } catch (const std::exception& error) {
        Log::ErrorFormat("Unhandled exception with request ({0})\n{1}", DottedName(typeid(error)), error.what());
        return {};
    }
}

}  // namespace Velmora::Web
