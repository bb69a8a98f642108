#pragma once

#include "engine/async/Task.h"
#include "sdk/advertising/model/IAdUnitProvider.h"
#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/crosspromo/model/IAd.h"
#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora::CrossPromo::AdvertisementsProvider {

// Offers one cross-promotion unit to the advertising stack. It loads nothing itself: it waits until the service has a
// creative, and turns that ad's events into states.
class CrossPromoProvider : public Advertisements::StateEventBase,
                           public virtual Advertisements::IAdProvider,
                           public Advertisements::ICrossPromoProvider {
public:
    void Initialize() override {}
    void Deinitialize() override {}

    void Prepare(const std::string& placement) override;
    bool IsReady() const override;
    double ExpectedRevenue() const override { return 0; }
    void Show(const std::string& placement) override;
    Advertisements::ResultPtr CurrentResult() override;

    // For the next ad that is shown.
    void AddTrackingParameter(const std::string& key, const std::string& value) override {
        trackingParams_[key] = value;
    }
    bool IsOfflineFill() const override;

protected:
    explicit CrossPromoProvider(AdUnit adUnit) : adUnit_(adUnit) {}

    virtual Advertisements::ResultPtr CreateResult(const std::string& placement) const = 0;
    virtual void OnAdShownHandler();
    virtual void OnHiddenHandler();

    std::shared_ptr<IAd> currentAd_;
    bool hasShowFailed_ = false;

private:
    void CancelWaitOnShutdown();
    engine::Task<> WaitForAdReady();
    void SetPlacement(const std::string& placement, bool isForShow);
    // Tells whether the service had one.
    bool GetAndSubscribeAd();
    void Unsubscribe();
    void OnClickedHandler();
    void OnFailedToShowHandler();

    AdUnit adUnit_;
    OrderedMap<std::string, std::string> trackingParams_;
    Advertisements::ResultPtr currentResult_;
    std::string currentPlacement_;
    engine::Task<> waitTask_;
    std::optional<engine::CancellationSource> token_;
};

// The provider of the ads whose result interface is T.
template <class T, std::derived_from<T> Result, AdUnit kAdUnit>
class CrossPromoProviderBase : public CrossPromoProvider, public Advertisements::IAdUnitProvider<T> {
public:
    static void Describe(engine::TypeBuilder<CrossPromoProviderBase>& type) {
        type.template Base<Advertisements::IAdUnitProvider<T>, Advertisements::ICrossPromoProvider>();
    }
    CrossPromoProviderBase() : CrossPromoProvider(kAdUnit) {}

private:
    Advertisements::ResultPtr CreateResult(const std::string& placement) const override {
        return std::make_shared<Result>(placement);
    }
};

}  // namespace Velmora::CrossPromo::AdvertisementsProvider
