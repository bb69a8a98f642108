/*
 * Writes the two purchase revenue callbacks to the log and does nothing else with them; unlike the
 * listener's other callbacks, they are not passed on through a delegate.
 */
#include "sdk/services/attribution/AppsFlyerListener.h"

#include "sdk/foundation/logging/Log.h"

namespace Velmora::Attribution {

void AppsFlyerListener::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) const {
    Log::InfoFormat("{0} :: {1} :: {2}", "AppsFlyerListener", "didReceivePurchaseRevenueValidationInfo",
                    validationInfo);
}

void AppsFlyerListener::didReceivePurchaseRevenueError(const std::string& error) const {
    Log::InfoFormat("{0} :: {1} :: {2}", "AppsFlyerListener", "didReceivePurchaseRevenueError", error);
}

}  // namespace Velmora::Attribution
