/*
 * Holds two separate records about a paying user: the lifetime revenue, which drives one threshold
 * calculator for each destination, and the flag and time of the last purchase, which others read
 * through IPurchaseDataSource. A custom purchase touches only the second record. Clearing the
 * purchase status likewise leaves the first one as it was.
 */
#pragma once

#include "sdk/revenue/ThresholdCalculator.h"
#include "sdk/revenue/Tracker.h"
#include "sdk/services/revenue/IBusinessLogicService.h"

namespace Velmora::BusinessLogic {

// Reports purchases, and once each threshold that their lifetime revenue passes, and remembers that the user has paid.
class IapRevenueTracking final : public Tracker, public IPurchaseDataSource {
public:
    // These keys name data already kept on users' devices. Under a new name, the status saved
    // earlier would no longer be found.
    static constexpr const char* PurchaseMadePrefsKey = "ZAVWasPurchaseMade";
    static constexpr const char* LastPurchaseTimePrefsKey = "ZAVLastPurchaseTime";

    explicit IapRevenueTracking(const ConfigNodePtr& configNode);
    void SetConfiguration(const BusinessLogicConfigNode& configNode, const Firebase::RemoteValues& remoteConfig);

    void TrackPurchase(const InAppPurchases::Purchase& purchase);
    // Counts as a purchase, but adds no revenue.
    void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId);

    bool WasPurchaseMade() const override { return wasPurchaseMade_; }
    engine::DateTime LastPurchaseTime() const override { return lastPurchaseTime_; }
    void ClearPurchaseStatus() override;

private:
    static void ReadThresholdList(ThresholdCalculator& thresholdCalculator, const char* thresholdListKey,
                                  const Firebase::RemoteValues& config);
    void CheckThresholds(ThresholdCalculator& calculator, Destination destination, const char* suffix);
    void TrackForSelector();

    // Read from the preferences once, at construction. Later changes go through TrackForSelector
    // and ClearPurchaseStatus, which keep both copies in step.
    bool wasPurchaseMade_ = false;
    engine::DateTime lastPurchaseTime_;
    // Must stay declared before the calculators, since each keeps a reference to it and reads it
    // during its own construction.
    LifetimeRevenue lifetimeRevenue_{"TRELK_LIFETIME_IAP_REVENUE"};
    ThresholdCalculator mmpThresholdCalculator_;
    ThresholdCalculator facebookThresholdCalculator_;
    ThresholdCalculator tikTokThresholdCalculator_;
};

}  // namespace Velmora::BusinessLogic
