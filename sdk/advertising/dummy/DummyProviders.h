/*
 * Builds the concrete dummy providers from one template: T sets the kind of ad, Result the class
 * that is created for each show, and Roles the extra interfaces. DummyProviderBase finds those
 * interfaces by dynamic_cast and takes the emulated provider type from them, so adding or removing
 * a role also changes which configuration and template a provider uses. Banners differ in that
 * they own their display handler and are ready without a prepare.
 */
#pragma once

#include "sdk/advertising/dummy/DummyProviderBase.h"

namespace Velmora::Advertisements::Dummy {

// The dummy of one kind of ad, in the given roles.
template <class T, std::derived_from<T> Result, class... Roles>
class DummyProvider : public DummyProviderBase, public IAdUnitProvider<T>, public Roles... {
public:
    static void Describe(engine::TypeBuilder<DummyProvider>& type) {
        type.template Base<IAdUnitProvider<T>, IDummyProvider, Roles...>();
    }

private:
    ResultPtr CreateResult(const std::string& placement) const override {
        // An app-open ad tells by its placement that it was only a stand-in.
        if constexpr (std::same_as<T, IAppOpenAdResult>) return std::make_shared<Result>("dummyAppOpen " + placement);
        const auto result = std::make_shared<Result>(placement);
        result->ProviderType = &GetType();
        if constexpr (std::same_as<T, IRewardedAdResult>) {
            // Set before the ad is shown; FailShow clears it again if the show fails.
            result->WasRewarded = AdvertisementsDummyConfigNode::Get()->rewardsGranted;
        }
        return result;
    }
};

// The role of cross-promotion, without its effects.
class DummyCrossPromoBase : public ICrossPromoProvider {
public:
    static void Describe(engine::TypeBuilder<DummyCrossPromoBase>& type) { type.Base<ICrossPromoProvider>(); }

    void AddTrackingParameter(const std::string&, const std::string&) override {}
    bool IsOfflineFill() const override { return false; }
};

template <class... Roles>
using DummyRewarded = DummyProvider<IRewardedAdResult, RewardedAdResult, Roles...>;
template <class... Roles>
using DummyInterstitial = DummyProvider<IInterstitialAdResult, InterstitialAdResult, Roles...>;

class DummyMediationRewardedProvider : public DummyRewarded<> {};
class DummyCrossPromoRewardedProvider : public DummyRewarded<DummyCrossPromoBase> {};
class DummyOpenRtbRewardedProvider : public DummyRewarded<IBiddingProvider> {
public:
    void SetBidFloor(double bidFloor, const std::string& bidCurrency) override;
};

class DummyMediationInterstitialProvider : public DummyInterstitial<> {};
class DummyCrossPromoInterstitialProvider : public DummyInterstitial<DummyCrossPromoBase> {};

class DummyMediationAppOpenProvider : public DummyProvider<IAppOpenAdResult, AppOpenAdResult> {};

// A banner needs no preparing.
class DummyBannerProviderBase
    : public DummyProvider<IBannerAdResult, BannerAdResult, IHideableAdProvider, IDestroyableAdProvider> {
public:
    // Replaces the prepared flag of the base: Prepare returns at once while hasAds is true, and a
    // show doesn't use the readiness up.
    bool IsReady() const override { return configuration_ && configuration_->hasAds; }
    void Hide() override;
    void Destroy() override { Hide(); }

private:
    // Points at a member, so the handler lives exactly as long as the provider; the reference must
    // not outlive it.
    engine::Ref<IAdDisplayHandler> CreateDisplayHandler() override { return &banner_; }

    BannerDisplayHandler banner_;
};

class DummyMediationBannerProvider : public DummyBannerProviderBase {};
// The cross-promotion role comes from the second base here, and DummyProviderBase still finds it
// by dynamic_cast.
class DummyCrossPromoBannerProvider : public DummyBannerProviderBase, public DummyCrossPromoBase {
public:
    static void Describe(engine::TypeBuilder<DummyCrossPromoBannerProvider>& type) {
        type.Base<DummyBannerProviderBase, DummyCrossPromoBase>();
    }
};

}  // namespace Velmora::Advertisements::Dummy
