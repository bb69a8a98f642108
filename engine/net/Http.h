#pragma once

#include <functional>
#include <system_error>

#include "engine/async/Task.h"
#include "engine/net/HttpHeaders.h"
#include "engine/os/Paths.h"

namespace engine {

struct HttpProgress {
    std::int64_t received = 0;
    std::int64_t total = 0;  // 0 when the server does not say

    float Fraction() const { return total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0; }
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::optional<std::string> body;

    RealDuration timeout{};         // for the whole exchange; 0 is no limit
    RealDuration stallTimeout{60};  // for any stretch in which nothing moves; 0 is no limit
    bool followRedirects = true;
    bool decompress = false;  // offer gzip and deflate, and undo them

    // When set, the body of a 2xx answer goes to this file, which appears only once it is whole.
    Path downloadTo;
    std::function<void(HttpProgress)> onProgress;
    CancellationToken cancellation;
};

enum class HttpError {
    None,
    BadRequest,  // not an http or https address, or a malformed method or header; nothing was sent
    Connection,  // no such host, refused, a bad certificate, or cut off
    Timeout,
    Cancelled,
    File,    // the download could not be stored; see fileError
    Status,  // the server answered, but not with 2xx
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;
    std::error_code fileError;

    int status = 0;  // 0 when no answer came
    HttpHeaders headers;
    std::string body;
    std::string finalUrl;  // after redirects

    bool IsSuccess() const { return error == HttpError::None; }
};

// Web requests over http and https, with certificates checked. A failure is a response, not an exception.
//
//     HttpResponse answer = co_await Http::Send({.url = url, .timeout = 10s});
class Http {
public:
    // Runs on a worker. Progress arrives on the main thread, and cancelling ends the task as cancelled.
    static Task<HttpResponse> Send(HttpRequest request);
    static Task<HttpResponse> Get(std::string url, CancellationToken cancellation = {});

    // The same for code that is already on a worker: it blocks, reports progress on that thread, and gives
    // HttpError::Cancelled.
    static HttpResponse Perform(const HttpRequest& request);

    // Addresses. The two that make a new one give none if they cannot.
    static bool IsWebAddress(std::string_view url);
    static bool IsLoopback(std::string_view url);
    static std::optional<std::string> Resolve(std::string_view base, std::string_view reference);
    static std::optional<std::string> WithPath(std::string_view url, std::string_view path);

    // For tests and demonstrations: servers on this machine must then present this certificate. Others are not
    // affected.
    static void TrustOnLoopback(std::string certificatePem);
};

}  // namespace engine
