#pragma once

#include <optional>

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/EventData.h"

namespace Velmora::Attribution {

enum class ConversionStatus { Unspecified, Received, Failed };
enum class DeepLinkStatus { Unspecified, Found, NotFound, Error };
enum class AdRevenueMediation { LevelPlay, AppLovinMax, Custom, Direct, Other, AdMob };

// Learns where the user came from, and reports what the user is worth.
class IAttributionService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAttributionService>& type);

    // The provider starts by itself once consent has been asked, and once in a process.
    virtual void StartAttributionProvider() = 0;
    virtual bool IsAttributionProviderStarted() const = 0;
    engine::Delegate<> AttributionProviderStarted;
    virtual std::string UniqueDeviceId() const = 0;
    virtual void SetCustomUserId(const std::string& customUserId) = 0;
    virtual void SetAdditionalData(const StringMap& additionalData) = 0;

    // What the provider found out
    virtual ConversionStatus ConversionDataStatus() const = 0;
    virtual std::optional<EventParameters> ConversionData() const = 0;
    engine::Delegate<const EventParameters&> ConversionDataReceived;
    engine::Delegate<const std::string&> ConversionDataFailed;
    virtual DeepLinkStatus DeepLinkDataStatus() const = 0;
    virtual std::optional<EventParameters> DeepLinkData() const = 0;
    engine::Delegate<const EventParameters&> DeepLinkDataReceived;
    engine::Delegate<const std::string&> DeepLinkDataFailed;

    // Reports
    virtual void SendEvent(const std::string& eventName, const StringMap& parameters = {}) = 0;
    virtual void TrackPurchase(double revenue, const std::string& currency, const std::string& contentId) = 0;
    virtual void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId,
                                     const std::string& purchaseSource) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation, double revenue,
                              const std::string& revenueCurrency, const StringMap& revenueParameters) = 0;
};

}  // namespace Velmora::Attribution
