#pragma once

#include "sdk/advertising/levelplay/LevelPlayConfigNode.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"

namespace Velmora::Advertisements::LevelPlay {

// Wraps one ad of the mediation SDK: it keeps track of its loading and showing, and passes its events on. It is shared,
// since the manager replaces wrappers from inside their own callbacks.
class LevelPlayAdBase : public AdCallbacks, public std::enable_shared_from_this<LevelPlayAdBase> {
public:
    // The wrapper for a format. The floor is in US dollars for a thousand impressions.
    static std::shared_ptr<LevelPlayAdBase> GetWrapper(AdFormat format, std::string adUnitId, double bidFloor = 0);

    LevelPlayAdBase(AdFormat format, std::string adUnitId, double bidFloor);
    virtual ~LevelPlayAdBase() = default;

    const std::string& AdUnitId() const { return adUnitId_; }
    virtual bool IsReady() const { return ad_ && ad_->IsReady(); }
    bool IsLoading() const { return isLoading_; }
    bool WasLoaded() const { return wasLoaded_; }
    bool IsFailed() const { return isFailed_; }
    bool WasShown() const { return wasShown_; }
    bool IsShowing() const { return isShowing_; }
    const AdInfo& CurrentAdInfo() const { return currentAdInfo_; }
    double ExpectedRevenue() const { return currentAdInfo_.Revenue.value_or(0); }
    const std::string& LastPlacement() const { return lastPlacement_; }

    virtual void Load();
    virtual void Show(const std::string& placement);
    // Leaves the wrapper not ready. The next load makes a new ad.
    void DestroyAd();

    double Revenue = 0;  // by which the manager ranks it

protected:
    // The SDK's ad, made on demand.
    MediationAd& Ad();
    virtual void HandleAdLoaded(const AdInfo& info);
    void SetDynamicSegment(double revenue) const;

    std::shared_ptr<LevelPlayConfigNode> levelPlayConfig_ = LevelPlayConfigNode::Get();
    std::shared_ptr<MediationAd> ad_;
    std::string lastPlacement_;
    bool isLoading_ = false;
    bool isFailed_ = false;

private:
    void BindEvents();
    void HandleAdLoadFailed(const AdError& error);
    void HandleAdDisplayed(const AdInfo& info);
    void HandleAdDisplayFailed(const AdInfo& info, const AdError& error);
    void HandleAdClosed(const AdInfo& info);
    void HandleAdInfoChanged(const AdInfo& info);
    void HandleAdRewarded(const AdInfo& info, const AdReward& reward);

    AdFormat format_;
    std::string adUnitId_;
    double bidFloor_;
    std::string logPrefix_;
    Utility::TimeTracker msCreated_;
    AdInfo currentAdInfo_;
    bool wasLoaded_ = false;
    bool wasShown_ = false;
    bool isShowing_ = false;
};

using AdPtr = std::shared_ptr<LevelPlayAdBase>;

class RewardedWrapper : public LevelPlayAdBase {
public:
    using LevelPlayAdBase::LevelPlayAdBase;

private:
    void HandleAdLoaded(const AdInfo& info) override;
};

class InterstitialWrapper : public LevelPlayAdBase {
public:
    using LevelPlayAdBase::LevelPlayAdBase;
    void Load() override;
    void Show(const std::string& placement) override;

private:
    void HandleAdLoaded(const AdInfo& info) override;
};

class BannerWrapper : public LevelPlayAdBase {
public:
    using LevelPlayAdBase::LevelPlayAdBase;
    bool IsReady() const override { return WasLoaded(); }
    void HideAd();
};

}  // namespace Velmora::Advertisements::LevelPlay
