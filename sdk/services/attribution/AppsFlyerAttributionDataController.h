#pragma once

#include "engine/core/Static.h"
#include "sdk/services/attribution/AppsFlyerListener.h"
#include "sdk/services/attribution/IAttributionService.h"

namespace Velmora::Attribution {

// Keeps the conversion and deep-link data for the whole process, and announces them through the service's events.
class AppsFlyerAttributionDataController : public engine::Object {
public:
    explicit AppsFlyerAttributionDataController(IAttributionService& service) : service_(service) {}

    void OnConversionDataSuccess(const std::string& text);
    void OnConversionDataFail(const std::string& error);
    void OnDeepLink(const DeepLinkEventsArgs& arguments);

    static inline engine::Static<std::optional<EventParameters>> conversionData;
    static inline engine::Static<ConversionStatus> conversionDataStatus;
    static inline engine::Static<std::optional<EventParameters>> deepLinkData;
    static inline engine::Static<DeepLinkStatus> deepLinkDataStatus;

private:
    IAttributionService& service_;
};

}  // namespace Velmora::Attribution
