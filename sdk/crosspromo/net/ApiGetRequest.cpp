/*
 * Fills in a route's parameters and performs a single GET, either awaited or with a callback. Both
 * ways go through Exchange, which stores the response, judges it and then calls back. isSent_ is
 * set once and never cleared, so another request needs a new object.
 */
#include "sdk/crosspromo/net/ApiGetRequest.h"

#include "engine/core/Ref.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::WaterfallSource::ApiConnector::Networking {
namespace {

constexpr const char* LOGPrefix = "[ApiConnector]";

// Of the "{word}" at the start of the text, or 0.
std::size_t TokenLength(std::string_view text) {
    // For "{id}/x" the scan stops at index 3, the closing brace, and the result is 4. "{}" and
    // "{a-b}" give 0 and stay plain text.
    if (!text.starts_with('{')) return 0;
    std::size_t end = 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    return end > 1 && text.substr(end).starts_with('}') ? end + 1 : 0;
}

}  // namespace

std::string Route::Build() const {
    std::string path;
    for (std::string_view rest = Pattern; !rest.empty();) {
        const std::size_t length = TokenLength(rest);
        // With "{id}" set to 7, "api/{id}" becomes "api/7". Text outside tokens is copied one
        // character at a time.
        path += length > 0 ? Parameters.at(std::string(rest.substr(0, length))) : std::string(1, rest.front());
        // At least one character goes each time, or the loop would not end.
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return path;
}

void ApiGetRequest::SetTimeout(int value) {
    if (value < 0) throw ArgumentException("The time-out cannot be negative. Parameter name: value");
    request_.timeout = std::chrono::seconds(value);
}

engine::Task<> ApiGetRequest::SendAsync() {
    // A repeated call returns at once, without waiting for the first to finish.
    if (WarnIfSent()) co_return;
    co_await Exchange(BlockThread, {});
    if (hasSucceeded_)
        Log::InfoFormat("{0} Api get request succeeded with code {1}. Full Url: {2}.", LOGPrefix, ResponseCode(),
                        request_.url);
}

void ApiGetRequest::Send(Callback requestCallback) {
    if (!requestCallback) throw ArgumentException("Cannot be null:requestCallback");
    if (!WarnIfSent()) {
        // Not awaited: the callback reports the end.
        Exchange(false, std::move(requestCallback));
    } else if (IsDone()) {
        // A repeat is answered from the stored response, and only once there is one.
        requestCallback(*response_);
    }
}

bool ApiGetRequest::WarnIfSent() const {
    if (isSent_)
        Log::WarningFormat(
            "{0} Request has already been sent. To see if the request has been finished check {1} property.", LOGPrefix,
            "IsDone");
    return isSent_;
}

engine::Task<> ApiGetRequest::Exchange(bool blocks, Callback done) {
    // Set before anything can suspend, so a second call made meanwhile is turned away.
    isSent_ = true;
    // A weak check rather than a bare pointer, as progress may be reported once the request is
    // gone.
    request_.onProgress = [self = engine::Ref(this)](engine::HttpProgress progress) {
        if (self) self->progress_ = progress.Fraction();
    };
    if (blocks) {
        // Holds the calling thread until the response is there.
        response_ = engine::Http::Perform(request_);
    } else {
        response_ = co_await engine::Http::Send(request_);
    }
    // Must precede the callback, since Data gives null until this is set.
    hasSucceeded_ = RequestSucceeded();
    if (done) done(*response_);
}

bool ApiGetRequest::RequestSucceeded() const {
    if (!response_) {
        // Asking too early counts as failure and is logged as an error.
        Log::ErrorFormat("{0} Request has not finished yet.", LOGPrefix);
    } else if (response_->error == engine::HttpError::Status) {
        Log::ErrorFormat(
            "{0} The request succeeded in communicating with the server, but received an error defined by connection "
            "protocol. Error: {1}.",
            LOGPrefix, Error());
    } else if (!response_->IsSuccess()) {
        Log::ErrorFormat("{0} A connection error occured during a network call. Error: {1}", LOGPrefix, Error());
    }
    return response_ && response_->IsSuccess();
}

}  // namespace Velmora::CrossPromo::WaterfallSource::ApiConnector::Networking
