#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/json/Json.h"

namespace Velmora::CrossPromo::WaterfallSource::ApiConnector::Networking {

// A path such as "api/Whitelists/{productId}". The key of a parameter includes its braces.
struct Route {
    // Throws std::out_of_range for a token that has no parameter.
    std::string Build() const;
    std::string ToString() const { return Build(); }

    std::string Pattern;
    std::map<std::string, std::string> Parameters;
};

// One GET of one of the server's routes, sent once. Keep it until it is done. Failures are logged, not thrown.
class ApiGetRequest : public engine::Object {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    ApiGetRequest(const std::string& url, const Route& route) : request_{.url = url + "/" + route.Build()} {}

    // In seconds; 0 is none.
    int Timeout() const { return static_cast<int>(request_.timeout.count()); }
    void SetTimeout(int value);

    engine::Task<> SendAsync();
    void Send(Callback requestCallback);

    bool IsSent() const { return isSent_; }
    bool IsDone() const { return response_.has_value(); }
    float Progress() const { return IsDone() ? 1 : progress_; }
    bool HasSucceeded() const { return hasSucceeded_; }
    std::int64_t ResponseCode() const { return response_ ? response_->status : 0; }
    std::string Error() const { return response_ ? response_->errorText : ""; }
    // Judges the outcome, and logs what went wrong.
    bool RequestSucceeded() const;

    // Whether SendAsync waits on the calling thread.
    bool BlockThread = false;

protected:
    engine::HttpRequest request_;
    std::optional<engine::HttpResponse> response_;

private:
    bool WarnIfSent() const;
    engine::Task<> Exchange(bool blocks, Callback done);

    bool isSent_ = false;
    bool hasSucceeded_ = false;
    float progress_ = 0;
};

// The same, with the answer read as a T.
template <class T>
class JsonApiGetRequest : public ApiGetRequest {
public:
    // Only the second form sends its headers.
    using ApiGetRequest::ApiGetRequest;
    JsonApiGetRequest(const std::string& url, const Route& route, const engine::HttpHeaders& additionalRequestHeaders)
        : ApiGetRequest(url, route) {
        for (const auto& [name, value] : additionalRequestHeaders) requestHeaders_.Set(name, value);
        request_.headers = requestHeaders_;
    }

    const engine::HttpHeaders& RequestHeaders() const { return requestHeaders_; }
    // Null unless the request has succeeded. A malformed answer throws.
    std::shared_ptr<T> Data() const {
        return HasSucceeded() ? Json::DeserializeFromString<T>(response_->body) : nullptr;
    }

    engine::Task<std::shared_ptr<T>> SendAsync() {
        co_await ApiGetRequest::SendAsync();
        co_return Data();
    }
    void Send(std::function<void(std::shared_ptr<T>)> callback) {
        if (!callback) throw ArgumentException("Cannot be null:callback");
        ApiGetRequest::Send([this, callback](const engine::HttpResponse&) { callback(Data()); });
    }

private:
    engine::HttpHeaders requestHeaders_{{"accept", "application/json"}};
};

}  // namespace Velmora::CrossPromo::WaterfallSource::ApiConnector::Networking
