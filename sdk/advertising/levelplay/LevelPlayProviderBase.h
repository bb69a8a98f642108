#pragma once

#include "sdk/advertising/levelplay/AdUnitManager.h"

namespace Velmora::Advertisements::LevelPlay {

// A result that also carries what the mediation SDK said about the ad.
struct ILevelPlayResult {
    std::optional<LevelPlay::AdInfo> AdInfo;
};

// A provider on top of the mediation SDK. It turns its manager's reports into states and into the result of the show.
class LevelPlayProviderBase : public StateEventBase, public ILevelPlayProviderInternal, public IMediationProvider {
public:
    void Initialize() override;
    void Deinitialize() override {}

    // Waits for the SDK's start, however long that takes.
    void Prepare(const std::string& placement) override;
    bool IsReady() const override { return adUnitManager_->IsReady(); }
    double ExpectedRevenue() const override { return adUnitManager_->ExpectedRevenue(); }

    // An empty placement is that of the last prepare. With nothing ready it starts loading, and fails.
    void Show(const std::string& placement) override;
    // Before the first show, a blank that is not kept.
    ResultPtr CurrentResult() override { return currentResult_ ? currentResult_ : CreateResult("_"); }

    AdUnitManager& Manager() const { return *adUnitManager_; }

protected:
    virtual ResultPtr CreateResult(const std::string& placement) const = 0;
    std::string PlacementOrCached(const std::string& placement) const;
    void LogShowCalled(const std::string& placement) const;

    std::string logPrefix_;
    std::string currentPlacement_;
    ResultPtr currentResult_;

private:
    void StartLoading();
    void SetAdInto(const AdInfo& info);

    void SetStateInternal(AdState state) override;
    void OnAdShown(const AdInfo& info) override;
    void OnAdShowFailed(const AdInfo* info, const AdError* error) override;
    void OnAdClicked(const AdInfo& info) override;
    void OnAdRewarded(const AdInfo& info, const AdReward& reward) override;
    void OnAdClosed(const AdInfo& info) override;

    std::shared_ptr<LevelPlayConfigNode> config_;
    std::unique_ptr<AdUnitManager> adUnitManager_;
};

}  // namespace Velmora::Advertisements::LevelPlay
