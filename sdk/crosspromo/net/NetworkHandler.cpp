/*
 * Sends JSON posts and tracking GETs and decides from each answer whether to try again. Post and
 * SendGetAsync each run two nested loops over a RetrySchedule of their own: the inner one makes
 * the attempts of a window, the outer one asks CoolOff whether another window follows. PostOnce
 * makes a single attempt and leaves the offline flag alone. That flag is shared by all handlers,
 * while cancellation and the store of unsent tracking addresses belong to one handler.
 */
#include "sdk/crosspromo/net/NetworkHandler.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/os/Device.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

using engine::Http;
using engine::HttpError;
using engine::HttpResponse;
using engine::Task;

namespace Velmora::CrossPromo {
namespace {

// Set when an attempt of Post or SendGetAsync finds no server and cleared when one gets an answer;
// other errors leave it as it was.
engine::Static<bool> offline;
// Follows the server address last given to JsonPost, whichever handler it was for.
engine::Static<bool> isServerLocal;

// When the attempts of one request take place.
class RetrySchedule : public engine::Object {
public:
    explicit RetrySchedule(std::string logPrefix) : logPrefix_(std::move(logPrefix)) {}

    int Attempt() const { return attempt_; }
    float RetryDelay() const { return retryDelay_; }
    void NoteServerError() { nonConnectivityFailureEncountered_ = true; }

    // Resets the clock, the delay and the count, but not the server error: once noted, it holds
    // for the rest of the request.
    void StartWindow() {
        windowStart_ = engine::Time::Real();
        retryDelay_ = kFirstDelay;
        attempt_ = 0;
    }

    // False once the window is over.
    bool StartAttempt() {
        // If attempts fail at once, the delays of 0.5, 1, 2, 4 and 8 put them at 0, 0.5, 1.5, 3.5,
        // 7.5 and 15.5 seconds. After the next delay of 16 the check falls at 31.5 and ends a
        // window of 30.
        if (engine::Time::Real() - windowStart_ >= retryTimeWindow_) return false;
        // The wider window counts from the next check on and is still measured from the same
        // windowStart_.
        if (nonConnectivityFailureEncountered_) retryTimeWindow_ = kServerErrorWindow;
        ++attempt_;
        return true;
    }

    // Waits for the current delay and doubles it for the next time, so a RetryDelay logged before
    // this call is the wait about to come.
    Task<> WaitToRetry() { return engine::Delay(engine::RealDuration(std::exchange(retryDelay_, retryDelay_ * 2))); }

    // Tells whether another window follows.
    Task<bool> CoolOff() {
        if (nonConnectivityFailureEncountered_) {
            Log::ErrorFormat(
                "{0} Could not retrieve data from the server after {1} attempts. No further attempts will be made.",
                logPrefix_, attempt_);
            co_return false;
        }
        Log::InfoFormat(
            "{0} Could not retrieve data from the server after {1} attempts. Waiting {2} seconds to try again.",
            logPrefix_, attempt_, kCoolOffDelay);
        co_await engine::Delay(engine::RealDuration(kCoolOffDelay));
        co_return true;
    }

private:
    static constexpr float kFirstDelay = 0.5f;
    static constexpr float kCoolOffDelay = 30;
    static constexpr float kServerErrorWindow = 1800;

    std::string logPrefix_;
    float retryTimeWindow_ = 30;
    double windowStart_ = 0;
    float retryDelay_ = kFirstDelay;
    int attempt_ = 0;
    bool nonConnectivityFailureEncountered_ = false;
};

// Logs it if so.
bool FoundNoServer(const HttpResponse& response, const std::string& logPrefix, bool warnsOfTimeout) {
    // A timeout counts as no server either way; warnsOfTimeout changes just the level at which it
    // is logged.
    if (response.error == HttpError::Connection) {
        Log::InfoFormat("{0} No connection to the server.", logPrefix);
    } else if (response.error != HttpError::Timeout) {
        return false;
    } else if (warnsOfTimeout) {
        Log::WarningFormat("{0} The request has timed out.", logPrefix);
    } else {
        Log::InfoFormat("{0} The request has timed out.", logPrefix);
    }
    return true;
}

NetworkHandler::Answer BodyOf(const HttpResponse& success, const std::string& logPrefix) {
    // An answer without content becomes none, which the caller of Post can't tell from a failure.
    if (success.status == 204) {
        Log::InfoFormat("{0} Queue request was successful, but no content has been received.", logPrefix);
        return std::nullopt;
    }
    Log::InfoFormat("{0} JSON RESPONSE {1}", logPrefix, success.body);
    return success.body;
}

}  // namespace

void CachedRequests::AddRequest(const std::string& url) {
    // A full store turns the newcomer away: with 15 addresses held, a sixteenth is not kept.
    if (requests_.size() < Size && std::ranges::count(requests_, url) == 0) requests_.push_back(url);
}

std::optional<std::string> CachedRequests::ConsumeRequest() {
    if (requests_.empty()) return std::nullopt;
    std::string url = std::move(requests_.front());
    requests_.pop_front();
    return url;
}

bool NetworkHandler::Offline() {
    return *offline;
}

bool NetworkHandler::IsNetworkNotReachable() {
    return !*isServerLocal && !engine::Device::IsOnline();
}

engine::HttpRequest NetworkHandler::JsonPost(const std::string& serverUrl, const std::string& apiRoute,
                                             std::string json) {
    isServerLocal = Http::IsLoopback(serverUrl);
    const std::optional<std::string> url = Http::WithPath(serverUrl, apiRoute);
    // SendJsonPostAsync is no coroutine itself, so this exception reaches its caller directly and
    // not through the task.
    if (!url) throw ArgumentException("Invalid server address: " + serverUrl);
    return {.url = *url,
            .method = "POST",
            .headers = {{"Content-Type", "application/json; charset=utf-8"}},
            .body = std::move(json),
            .timeout = kTimeout};
}

// A cancelled request, a refused one and server errors that outlast their window all give none;
// the log is what tells them apart.
Task<NetworkHandler::Answer> NetworkHandler::Post(std::string serverUrl, engine::HttpRequest request,
                                                  std::string logPrefix, bool returnEarly) {
    Log::InfoFormat("{0} Sent at {1}, payload -> {2}.", logPrefix, serverUrl, request.body);
    RetrySchedule schedule(logPrefix);
    while (!stopDownload_) {
        for (schedule.StartWindow(); schedule.StartAttempt(); co_await schedule.WaitToRetry()) {
            if (schedule.Attempt() > 1)
                Log::InfoFormat("{0} Querying {1} on retry attempt {2}.", logPrefix, request.url, schedule.Attempt());
            const HttpResponse response = co_await Http::Send(request);
            if (FoundNoServer(response, logPrefix, false)) {
                offline = true;
                if (returnEarly) co_return std::nullopt;
                // In this loop, continue leads to WaitToRetry, so the delay still applies.
                continue;
            }
            if (!WasAnswered(response)) {
                Log::WarningFormat("{0} Unknown error: {1}.", logPrefix, response.errorText);
                co_return std::nullopt;
            }

            // Even a status of 500 proves that the server was reached.
            offline = false;
            if (response.IsSuccess()) co_return BodyOf(response, logPrefix);
            if (response.status >= 500) {
                Log::ErrorFormat(
                    "{0} Request failed with status code {1}. This failure is eligible for retry attempts. Request "
                    "sent:{2}. Response received:{3}. Waiting {4} seconds to retry.",
                    logPrefix, response.status, request.body, response.body, schedule.RetryDelay());
                // From here on the window is the long one, and CoolOff will refuse another.
                schedule.NoteServerError();
            } else if (response.status >= 400) {
                Log::ErrorFormat(
                    "{0} Request failed with status code {1}. No retry attempts will be made. Request sent:{2}. "
                    "Response received:{3}",
                    logPrefix, response.status, request.body, response.body);
                co_return std::nullopt;
            } else {
                // Such a status is tried again without counting as a server error, so the request
                // can go on through further windows.
                Log::WarningFormat(
                    "{0} Could not fetch data from server on attempt {1}. Http return code: {2}. Waiting {3} seconds "
                    "to retry.",
                    logPrefix, schedule.Attempt(), response.status, schedule.RetryDelay());
            }
        }
        if (!co_await schedule.CoolOff()) co_return std::nullopt;
    }
    Log::InfoFormat("{0} The request has been cancelled.", logPrefix);
    co_return std::nullopt;
}

Task<NetworkHandler::Answer> NetworkHandler::PostOnce(engine::HttpRequest request, std::string logPrefix) {
    const HttpResponse response = co_await Http::Send(request);
    if (FoundNoServer(response, logPrefix, true)) co_return std::nullopt;
    // Post logs this kind of error and gives none; here the awaiting caller gets an exception.
    if (!WasAnswered(response)) throw InvalidOperationException(response.errorText);
    if (response.IsSuccess()) co_return response.body;

    if (response.status >= 500) {
        Log::WarningFormat("{0} Request failed due to server error {1} Status code {2}", logPrefix, response.body,
                           response.status);
    } else if (response.status >= 400) {
        Log::ErrorFormat("{0} Request failed due to request error {1} Status code {2}", logPrefix, response.body,
                         response.status);
    } else {
        Log::ErrorFormat("{0} Request failed due to unknown error {1} Status code {2}", logPrefix, response.body,
                         response.status);
    }
    co_return std::nullopt;
}

// The strings are taken by value because the coroutine still uses them after its caller has moved
// on.
Task<bool> NetworkHandler::SendGetAsync(std::string url, std::string logPrefix) {
    RetrySchedule schedule(logPrefix);
    while (!stopDownload_) {
        for (schedule.StartWindow(); schedule.StartAttempt(); co_await schedule.WaitToRetry()) {
            const HttpResponse response = co_await Http::Send({.url = url, .timeout = kTimeout});
            if (FoundNoServer(response, logPrefix, true)) {
                offline = true;
                // Repeated failures add nothing, as the store holds an address once.
                cachedRequests_.AddRequest(url);
                continue;
            }
            if (!WasAnswered(response)) throw InvalidOperationException(response.errorText);

            offline = false;
            // Any answer shows that the connection works, so a stored address is sent before this
            // status is judged.
            ReplayCachedRequest();
            // A 204 gives true and a 404 gives false, both without a retry; a 503 goes on to
            // another attempt.
            if (response.status <= 500) co_return response.status < 400;
            schedule.NoteServerError();
        }
        if (!co_await schedule.CoolOff()) break;
    }
    co_return false;
}

// The replay's own answer brings on the next.
void NetworkHandler::ReplayCachedRequest() {
    // The address leaves the store before it is sent; if no server is found, SendGetAsync stores
    // it again while there is room. Nobody awaits the task, so its result is dropped.
    if (const auto url = cachedRequests_.ConsumeRequest()) SendGetAsync(*url, "[Cached]");
}

}  // namespace Velmora::CrossPromo
