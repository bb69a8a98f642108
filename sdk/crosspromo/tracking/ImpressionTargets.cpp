/*
 * Sends an ad's impression addresses and tells whether at least one arrived. One target makes a
 * single attempt for each address, the other leaves the sending to a NetworkHandler. Both work
 * through the list in order, waiting for each address before the next. On request the addresses
 * are first completed by the ad's tracking events.
 */
#include "sdk/crosspromo/tracking/ImpressionTargets.h"

#include "engine/core/Strings.h"
#include "sdk/crosspromo/net/NetworkHandler.h"
#include "sdk/crosspromo/tracking/TrackingEvents.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

using engine::Task;

namespace Velmora::CrossPromo {
namespace {

// A blank address, an unsuccessful answer and an exception while sending all give false, so one
// bad address does not stop the rest of the list.
Task<bool> SendOnce(std::string url) {
    if (engine::IsBlank(url)) {
        Log::Warning("[CP] Skipping null, empty, or whitespace impression URL.");
        co_return false;
    }
    try {
        const auto response = co_await engine::Http::Send({.url = url, .timeout = std::chrono::seconds(10)});
        if (response.IsSuccess()) {
            Log::InfoFormat("[CP] Impression tracking link fired -> {0}", url);
            co_return true;
        }
        Log::WarningFormat("[CP] Impression tracking failed -> URL: {0}, Error: {1}", url, response.errorText);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during impression tracking for URL: {0}, Error: {1}", url, error);
    }
    co_return false;
}

// The announcement is a format text whose {0} takes the address. One delivery is enough for true:
// failure, success, failure gives true.
Task<bool> SendPatiently(Urls urls, std::string announcement) {
    bool isAnyDelivered = false;
    for (const std::string& url : urls) {
        Log::InfoFormat(announcement, url);
        // Empty addresses are announced in the log but not sent, and do not count as delivered.
        if (url.empty()) continue;
        const bool isDelivered = co_await std::make_shared<NetworkHandler>()->SendGetAsync(url, "[CP]");
        Log::InfoFormat("[CP] Impression tracking request was {0}.", isDelivered ? "success" : "failure");
        isAnyDelivered |= isDelivered;
    }
    co_return isAnyDelivered;
}

}  // namespace

Urls ProcessUrlsOf(const IAdInfo& adInfo, const Urls& urls) {
    // Checked here so that a caller gets a clear exception rather than a null access.
    if (!adInfo.TrackingEvents()) throw InvalidOperationException("The ad has no tracking events.");
    return adInfo.TrackingEvents()->ProcessUrls(urls);
}

Task<bool> EngineWebRequestImpressionTarget::ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints,
                                                               bool processUrls) {
    // An empty list skips the processing, so an ad without tracking events does not throw when
    // there is nothing to send.
    if (processUrls && !impressionEndpoints.empty()) impressionEndpoints = ProcessUrlsOf(*adInfo, impressionEndpoints);
    bool isAnyDelivered = false;
    // The operator |= does not short-circuit, so the remaining addresses are sent even after one
    // has succeeded.
    for (const std::string& url : impressionEndpoints) isAnyDelivered |= co_await SendOnce(url);
    co_return isAnyDelivered;
}

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit, AdInfoPtr adInfo) {
    // These addresses go out as the ad gives them, without ProcessUrlsOf().
    return SendPatiently(adInfo->Impressions(), "[CP] impression {0}.");
}

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdInfoPtr adInfo, Urls trackingUrls, bool processUrls) {
    if (processUrls) trackingUrls = ProcessUrlsOf(*adInfo, trackingUrls);
    co_return co_await SendPatiently(trackingUrls, "[CP] Sent impression at {0}.");
}

}  // namespace Velmora::CrossPromo
