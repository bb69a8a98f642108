#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "sdk/services/EventData.h"

namespace Velmora::Attribution {

// What the SDK found out about the link that opened the game.
struct DeepLinkEventsArgs {
    enum class Status { FOUND, NOT_FOUND, ERROR };
    enum class Error { TIMEOUT, NETWORK, HTTP_STATUS_CODE, UNEXPECTED };

    Status status = Status::NOT_FOUND;
    Error error = Error::UNEXPECTED;
    EventParameters deepLink;
};

// Where the attribution SDK delivers its callbacks, on the main thread. One lasts for the whole process.
class AppsFlyerListener final : public engine::Component {
public:
    void onConversionDataSuccess(const std::string& conversionData) { ConversionDataSuccess(conversionData); }
    void onConversionDataFail(const std::string& error) { ConversionDataFail(error); }
    void onAppOpenAttribution(const std::string& attributionData) { AppOpenAttribution(attributionData); }
    void onAppOpenAttributionFailure(const std::string& error) { AppOpenAttributionFailure(error); }
    void onDeepLinking(const DeepLinkEventsArgs& response) { DeepLinkReceived(response); }
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) const;
    void didReceivePurchaseRevenueError(const std::string& error) const;

    engine::Delegate<const std::string&> ConversionDataSuccess;
    engine::Delegate<const std::string&> ConversionDataFail;
    engine::Delegate<const std::string&> AppOpenAttribution;
    engine::Delegate<const std::string&> AppOpenAttributionFailure;
    engine::Delegate<const DeepLinkEventsArgs&> DeepLinkReceived;
};

}  // namespace Velmora::Attribution
