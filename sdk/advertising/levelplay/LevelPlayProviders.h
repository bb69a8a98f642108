/*
 * Defines the providers for the three ad formats and the source that maps a result interface to
 * one of them. Rewarded and interstitial ads share one template that differs only in result types,
 * while the banner replaces Show with a queue and adds hiding and destroying.
 */
#pragma once

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/levelplay/LevelPlayProviderBase.h"

namespace Velmora::Advertisements::LevelPlay {

// The ILevelPlayResult part is what LevelPlayProviderBase looks for by cast when it stores the ad
// info; without it the info would be dropped.
class LevelPlayRewardedAdResult : public RewardedAdResult, public ILevelPlayResult {
public:
    using RewardedAdResult::RewardedAdResult;
};

class LevelPlayInterstitialAdResult : public InterstitialAdResult, public ILevelPlayResult {
public:
    using InterstitialAdResult::InterstitialAdResult;
};

// T is the result interface the provider is registered for, and Result the concrete class that
// each show creates. Result must derive from T.
template <class T, std::derived_from<T> Result>
class LevelPlayFullscreenProvider : public LevelPlayProviderBase, public IAdUnitProvider<T>, public IPlacementCap {
public:
    static void Describe(engine::TypeBuilder<LevelPlayFullscreenProvider>& type) {
        type.template Base<IAdUnitProvider<T>, IMediationProvider, IPlacementCap>();
    }

    bool IsCapped(const std::string& placement) const override {
        // Asks the SDK directly, with the format derived from T, so it does not depend on the
        // manager or on any loaded ad.
        return MediationSdk::Current().IsPlacementCapped(FormatOf(engine::TypeOf<T>()), placement);
    }

private:
    ResultPtr CreateResult(const std::string& placement) const override { return std::make_shared<Result>(placement); }
};

class LevelPlayRewardedProvider : public LevelPlayFullscreenProvider<IRewardedAdResult, LevelPlayRewardedAdResult> {};
class LevelPlayInterstitialProvider
    : public LevelPlayFullscreenProvider<IInterstitialAdResult, LevelPlayInterstitialAdResult> {};

// A banner that is asked for before it has loaded shows as soon as it has.
class LevelPlayBannerProvider : public LevelPlayProviderBase,
                                public IAdUnitProvider<IBannerAdResult>,
                                public IHideableAdProvider,
                                public IDestroyableAdProvider {
public:
    static void Describe(engine::TypeBuilder<LevelPlayBannerProvider>& type);

    void Show(const std::string& placement) override;
    // Also cancels a queued show, as Destroy does. Both leave the state at Hidden.
    void Hide() override;
    void Destroy() override;

private:
    ResultPtr CreateResult(const std::string& placement) const override;
    void ShowReadyBanner(const std::string& placement);
    void QueueShow(const std::string& placement);
    void ShowOnReady(AdState state);
    void ClearQueue();
    void ForEachBanner(void (BannerWrapper::*operation)(), const char* failureFormat);

    // Holds a value just as long as ShowOnReady is subscribed to StateChanged. QueueShow sets up
    // both and ClearQueue ends both, so change them together.
    std::optional<std::string> pendingShowPlacement_;
    // True from queueing until the SDK's start calls back or the queue is cleared. Meanwhile a new
    // request only replaces the placement.
    bool waitingForInitialization_ = false;
};

// Names the adapter's three providers to the advertising configuration.
class LevelPlayMediationProviderSource : public IMediationProviderSource {
public:
    // Null for a result type that has no provider here.
    const engine::Type* GetProviderType(const engine::Type& adResultType) const override;
};

}  // namespace Velmora::Advertisements::LevelPlay
