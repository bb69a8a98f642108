#pragma once

#include "sdk/advertising/levelplay/LevelPlayAd.h"
#include "sdk/advertising/model/IAdUnitProvider.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::Advertisements::LevelPlay {

// How a manager reports to the provider that owns it.
class ILevelPlayProviderInternal : public virtual IAdProvider {
public:
    virtual void SetStateInternal(AdState state) = 0;
    virtual void OnAdShown(const AdInfo& info) = 0;
    // Both are null if there was nothing to show.
    virtual void OnAdShowFailed(const AdInfo* info, const AdError* error) = 0;
    virtual void OnAdClicked(const AdInfo& info) = 0;
    virtual void OnAdRewarded(const AdInfo& info, const AdReward& reward) = 0;
    virtual void OnAdClosed(const AdInfo& info) = 0;
};

// Keeps all the mediation's ad units of one format loaded, and shows the one that pays best.
//
// With two or more full-screen units it also bids: it trades the weakest ad for a request with a floor above the best,
// and lowers that floor step by step once too many requests have failed.
class AdUnitManager : public engine::Object {
public:
    // Remote keys, each joined to the format's name in capitals.
    static constexpr const char* AdUnitIDsKey = "_ADUNIT_IDS";
    static constexpr const char* DisabledBidFloorMechanismKey = "DISABLED_BID_FLOOR_MECHANISM_";
    static constexpr const char* IncreaseBidFloorKey = "INCREASE_BID_FLOOR_";
    static constexpr const char* NumberOfBidRetriesKey = "NUMBER_OF_BID_RETRIES_";
    // Analytics events, each followed by the format's name in small letters.
    static constexpr const char* AdRevenueEventName = "ad_bid_revenue_";
    static constexpr const char* AdFixedRevenueEventName = "ad_fixed_revenue_";
    static constexpr const char* FirebaseValueKey = "value";
    // Raises between two displayed ads.
    static constexpr unsigned MaxSuccessfulBidFloorReloads = 10;

    AdUnitManager(ILevelPlayProviderInternal& provider, const AdUnitManagerConfiguration& configuration,
                  std::vector<std::string> adUnitIds);

    // The wrappers are made on first use.
    const std::vector<AdPtr>& Ads();
    bool IsReady() { return ReadyCount() > 0; }
    int ReadyCount();
    // Among the ready ones; null if there is none. Of equals, the last is the highest and the first the lowest.
    AdPtr HighestRevenueAd();
    AdPtr LowestRevenueAd();
    double ExpectedRevenue();

    void LoadAll();
    void Show(const std::string& placement);
    void FetchRemoteConfiguration(const Firebase::RemoteValues& values);

    // Stands in for the revenue of an ad that reports none. It follows what such ads turn out to earn.
    double PresumedRevenue;

private:
    // Loading
    AdPtr AddWrapper(const std::string& adUnitId, double bidFloor);
    int LoadingCount();
    void HandleAdLoaded(const AdInfo& info);
    void HandleAdLoadFailed(const AdError& error);
    void RecordRevenue(const AdInfo& info);
    void OnLoadFinished();

    // Bidding
    bool UsesBidFloors() const { return !disabledBidFloorMechanism_ && format_ != AdFormat::Banner; }
    void LoadAfter();
    void LoadAgain();
    void Reload(const AdPtr& ad, double bidFloor);
    double RaisedFloor();
    double LoweredFloor();
    std::uint32_t ConfiguredPercent() const;
    std::uint32_t ConfiguredRetries() const;
    void ApplyRemoteIds(const std::string& ids);

    // Showing
    void BindEventsToSelectedAd();
    void UnBindEventsFromSelectedAd();
    void HandleAdDisplayed(const AdInfo& info);
    void HandleAdDisplayFailed(const AdInfo& info, const AdError& error);
    void HandleAdClosed(const AdInfo& info);
    void HandleAdClosedReload(const AdInfo& info);

    std::string FormatName() const { return engine::Value::Of(format_).ToText(); }
    void LogEvent(const std::string& prefix, const EventParameters& parameters) const;
    void DumpAdInfo(const char* message);

    ILevelPlayProviderInternal& provider_;
    const AdUnitManagerConfiguration& config_;
    AdFormat format_;
    std::string logPrefix_;
    Utility::TimeTracker elapsed_;

    std::vector<std::string> adUnitIds_;
    std::vector<AdPtr> ads_;
    std::string presumedAdUnitId_;
    AdPtr selectedAd_;  // stays until the next show
    bool isSelectedAdOnScreen_ = false;

    bool disabledBidFloorMechanism_ = false;
    std::uint32_t increaseBidFloorByPercent_;
    std::uint32_t numberOfRetries_;
    std::uint32_t failCounter_ = 0;
    bool failLimitReached_ = false;
    unsigned successfulBidFloorReloads_ = 0;
    bool isLoadAllInProgress_ = false;  // set by a bid, and not by LoadAll itself
};

}  // namespace Velmora::Advertisements::LevelPlay
