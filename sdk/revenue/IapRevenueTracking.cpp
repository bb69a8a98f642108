/*
 * Turns purchases into named events for Facebook, TikTok and the attribution service. A store
 * purchase first raises the stored lifetime revenue, and the three threshold calculators then
 * compare that one total with their own lists. Both kinds of purchase also update the paid flag
 * and its time, in memory and in the preferences. Remote values can replace the threshold lists
 * after construction.
 */
#include "sdk/revenue/IapRevenueTracking.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::BusinessLogic {
namespace {

using engine::Prefs;

constexpr const char* kLogName = "BusinessLogicService";
constexpr const char* kFacebookEvent = "custom_iap_fb_sdk";
constexpr const char* kTikTokEvent = "custom_iap_tiktok_sdk";

// "iap_revenue_over_5", "iap_revenue_over_4_990"
std::string OverEvent(float threshold) {
    // The whole-number ending has to go before the points are replaced, or 5 would end in "_000".
    // So "5.000" becomes "5", and "4.990" becomes "4_990".
    return "iap_revenue_over_" +
           engine::Replace(engine::Replace(engine::ToText(threshold, "F3"), ".000", ""), ".", "_");
}

}  // namespace

// The calculators read the lifetime revenue while they are built, so thresholds passed in earlier
// runs are already behind them when the first purchase comes.
IapRevenueTracking::IapRevenueTracking(const ConfigNodePtr& configNode)
    : Tracker("IapRevenueTracking"),
      wasPurchaseMade_(Prefs::GetBool(PurchaseMadePrefsKey)),
      mmpThresholdCalculator_(lifetimeRevenue_, configNode, &BusinessLogicConfigNode::mmpIapRevenueThresholds),
      facebookThresholdCalculator_(lifetimeRevenue_, configNode,
                                   &BusinessLogicConfigNode::facebookIapRevenueThresholds),
      tikTokThresholdCalculator_(lifetimeRevenue_, configNode, &BusinessLogicConfigNode::tikTokIapRevenueThresholds) {
    const std::string storedTime = Prefs::GetString(LastPurchaseTimePrefsKey);
    // Text that does not parse leaves the default time in place, and construction goes on.
    if (const auto time = engine::DateTime::TryParse(storedTime)) {
        lastPurchaseTime_ = *time;
    } else {
        Log::WarningFormat("Failed to parse last purchase time: {0}.", storedTime);
    }
}

void IapRevenueTracking::SetConfiguration(const BusinessLogicConfigNode& configNode,
                                          const Firebase::RemoteValues& remoteConfig) {
    // Without the import, the calculators stay on the lists of the configuration node.
    if (!configNode.importFirebaseConfig) return;
    ReadThresholdList(facebookThresholdCalculator_, "IAP_REVENUE_FB_THRESHOLD_LIST", remoteConfig);
    ReadThresholdList(mmpThresholdCalculator_, "IAP_REVENUE_MMP_THRESHOLD_LIST", remoteConfig);
    ReadThresholdList(tikTokThresholdCalculator_, "IAP_REVENUE_TIKTOK_THRESHOLD_LIST", remoteConfig);
}

void IapRevenueTracking::ReadThresholdList(ThresholdCalculator& thresholdCalculator, const char* thresholdListKey,
                                           const Firebase::RemoteValues& config) {
    const auto text = Firebase::FindRemoteValue(config, thresholdListKey);
    // A missing value leaves the current list alone. A value without one usable entry still
    // replaces it, and then no threshold can be reported.
    if (!text) return;
    // The calculator looks only beyond its current index, which starts at 0, so the first entry is
    // never reported. The leading 0 takes that place: "5, 10" becomes 0, 5, 10, and 5 can still be
    // announced. Entries keep their order and must ascend.
    auto list = std::make_shared<ThresholdCalculatorConfiguration>(ThresholdCalculatorConfiguration{{0}});
    for (const std::string& entry : SplitList(*text)) {
        // An empty optional compares as less than 0, so this one test drops unreadable entries
        // along with zero and negative ones.
        if (const auto amount = TryParseAmount(entry); amount > 0)
            list->thresholds.push_back(static_cast<float>(*amount));
    }
    thresholdCalculator.UpdateConfiguration(std::move(list));
}

void IapRevenueTracking::TrackPurchase(const InAppPurchases::Purchase& purchase) {
    // The revenue must grow before the thresholds are checked, or this purchase would count only
    // at the next one. With 4 stored and a cost of "1.50", the total is 5.5 and passes 5. An
    // unreadable cost adds nothing, but the events still go out.
    if (const auto cost = TryParseAmount(purchase.BaseCost)) lifetimeRevenue_.Increase(*cost);
    Send(Destination::Facebook, kFacebookEvent);
    Send(Destination::TikTok, kTikTokEvent);
    CheckThresholds(mmpThresholdCalculator_, Destination::Mmp, "_mmp");
    CheckThresholds(facebookThresholdCalculator_, Destination::Facebook, "_fb");
    CheckThresholds(tikTokThresholdCalculator_, Destination::TikTok, "_tiktok");
    TrackForSelector();
}

void IapRevenueTracking::TrackCustomPurchase(double, const std::string&, const std::string&) {
    TrackForSelector();
    SendAndNote(Destination::Facebook, kFacebookEvent);
    SendAndNote(Destination::TikTok, kTikTokEvent);
    Log::InfoFormat("{0} :: {1}", kLogName, "TrackCustomPurchase");
}

// The suffix keeps the services' events apart, as all three calculators may pass the same amount:
// 5 gives "iap_revenue_over_5_mmp" for one and "iap_revenue_over_5_fb" for another. The callback
// runs before this method returns, so capturing by reference is sound.
void IapRevenueTracking::CheckThresholds(ThresholdCalculator& calculator, Destination destination, const char* suffix) {
    calculator.CalculateThreshold([&](float threshold) { SendAndNote(destination, OverEvent(threshold) + suffix); });
}

// Memory and preferences are both up to date before PurchaseMade is called, so whoever it reaches
// reads the new status.
void IapRevenueTracking::TrackForSelector() {
    wasPurchaseMade_ = true;
    lastPurchaseTime_ = engine::Clock::Now();
    Prefs::SetBool(PurchaseMadePrefsKey, true);
    Prefs::SetString(LastPurchaseTimePrefsKey, lastPurchaseTime_.ToString());
    PurchaseMade();
}

// Forgets only the flag and the time. The lifetime revenue and the thresholds already passed
// remain, so they are not reported again.
void IapRevenueTracking::ClearPurchaseStatus() {
    wasPurchaseMade_ = false;
    lastPurchaseTime_ = {};
    Prefs::DeleteKey(PurchaseMadePrefsKey);
    Prefs::DeleteKey(LastPurchaseTimePrefsKey);
    Log::InfoFormat("{0} :: {1}", kLogName, "ClearPurchaseStatus");
}

}  // namespace Velmora::BusinessLogic
