#pragma once

#include "engine/core/DateTime.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Advertisements {
class IAdImpressionInfo;
}

// Advertising reads the purchase status, so these stand below it; their classes are in sdk/revenue, above it.
namespace Velmora::BusinessLogic {

// Whether this user has ever paid.
class IPurchaseDataSource {
public:
    virtual ~IPurchaseDataSource() = default;
    virtual bool WasPurchaseMade() const = 0;
    virtual engine::DateTime LastPurchaseTime() const = 0;
    // For testers.
    virtual void ClearPurchaseStatus() = 0;

    engine::Delegate<> PurchaseMade;
};

// Turns ad impressions and purchases into analytics events.
class IBusinessLogicService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IBusinessLogicService>& type);

    // For what the game sells or shows by itself. Both do nothing until the service has started.
    virtual void TrackCustomAdImpression(const Advertisements::IAdImpressionInfo& adImpressionInfo) = 0;
    virtual void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId) = 0;
    // Null until the service has started, which is after advertising.
    virtual std::shared_ptr<IPurchaseDataSource> PurchaseStatus() const = 0;
};

}  // namespace Velmora::BusinessLogic
