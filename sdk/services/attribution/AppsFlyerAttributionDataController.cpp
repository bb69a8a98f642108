/*
 * Takes the attribution SDK's results, stores them in process-wide statics and then raises the
 * matching service event. Each path sets its status, and any new data, before the event, so that a
 * handler reading the statics sees the new state. Conversion data arrives as text and is parsed
 * through the bridge, while deep-link data arrives ready to store.
 */
#include "sdk/services/attribution/AppsFlyerAttributionDataController.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/attribution/AttributionBridge.h"

namespace Velmora::Attribution {
namespace {
constexpr const char* kName = "AppsFlyerAttributionDataController";
}

void AppsFlyerAttributionDataController::OnConversionDataSuccess(const std::string& text) {
    Log::InfoFormat("{0} :: {1} :: conversionData={2}", kName, "OnConversionDataSuccess", text);
    try {
        conversionData = PlatformBridge<AttributionBridge>().ParseCallback(text);
    } catch (const std::exception& error) {
        Log::WarningFormat("{0} :: {1} :: Exception while parsing conversion data={2}", kName,
                           "OnConversionDataSuccess", error);
        // The arrow reaches through the Static to the optional inside and empties it, so a failed
        // parse leaves no older data beside the Failed status.
        conversionData->reset();
        conversionDataStatus = ConversionStatus::Failed;
        return service_.ConversionDataFailed(error.what());
    }
    conversionDataStatus = ConversionStatus::Received;
    // This stands outside the try, so an exception from a handler is not taken for a parsing
    // failure.
    service_.ConversionDataReceived(**conversionData);
}

void AppsFlyerAttributionDataController::OnConversionDataFail(const std::string& error) {
    Log::InfoFormat("{0} :: {1} :: error={2}", kName, "OnConversionDataFail", error);
    // Only the status changes here; conversionData keeps what it held.
    conversionDataStatus = ConversionStatus::Failed;
    service_.ConversionDataFailed(error);
}

void AppsFlyerAttributionDataController::OnDeepLink(const DeepLinkEventsArgs& arguments) {
    switch (arguments.status) {
        case DeepLinkEventsArgs::Status::FOUND:
            // Only a found link replaces deepLinkData. The other two cases change the status and
            // raise the failure event.
            deepLinkData = arguments.deepLink;
            deepLinkDataStatus = DeepLinkStatus::Found;
            return service_.DeepLinkDataReceived(arguments.deepLink);
        case DeepLinkEventsArgs::Status::NOT_FOUND:
            deepLinkDataStatus = DeepLinkStatus::NotFound;
            return service_.DeepLinkDataFailed("Deep link not found");
        case DeepLinkEventsArgs::Status::ERROR:
            deepLinkDataStatus = DeepLinkStatus::Error;
            return service_.DeepLinkDataFailed("Deep link Error:  " + engine::Value::Of(arguments.error).ToText());
    }
}

}  // namespace Velmora::Attribution
