#pragma once

#include "engine/scene/Routine.h"
#include "sdk/crosspromo/CrossPromoConfigNode.h"
#include "sdk/crosspromo/model/DisplayedAdInfo.h"
#include "sdk/crosspromo/net/AssetsDownloadManager.h"
#include "sdk/crosspromo/platform/AdFilter.h"
#include "sdk/crosspromo/waterfall/IWaterfallsSource.h"

namespace Velmora::CrossPromo {

class IClickTarget;
class IImpressionTarget;
class MoreGamesController;

// The door to cross-promotion: ads for the maker's other games, and the tracking of their clicks and impressions.
class CrossPromoService final : public virtual ICoreService, public ISelectorDataSource {
public:
    static void Describe(engine::TypeBuilder<CrossPromoService>& type);
    // For its own parts. Throws if there is no such service.
    static std::shared_ptr<CrossPromoService> Require();

    CrossPromoService();
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;
    // Asks the server for the queues, once, and keeps them fresh from then on.
    void PrepareQueues();

    // Ads; null when none is ready. Without a connection every placement is served from "offline".
    bool IsAdAvailable(AdUnit adUnit) { return IsAdAvailable(adUnit, DefaultPlacementOf(adUnit)); }
    bool IsAdAvailable(AdUnit adUnit, const std::string& placement);
    std::shared_ptr<IAd> GetAd(AdUnit adUnit) {
        return configNode_ ? GetAd(adUnit, DefaultPlacementOf(adUnit)) : nullptr;
    }
    std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement);

    // The same by the ad's class, with or without a placement: GetAd<Rewarded>().
    static AdUnit ConvertTypeToAdUnit(const std::type_info& type);
    template <class T>
    bool IsAdAvailable(const auto&... placement) {
        return IsAdAvailable(ConvertTypeToAdUnit(typeid(T)), placement...);
    }
    template <class T>
    std::shared_ptr<T> GetAd(const auto&... placement) {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(typeid(T)), placement...));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAdsInBulk(int count) {
        std::vector<std::shared_ptr<T>> ads(count);
        for (auto& ad : ads) ad = GetAd<T>();
        return ads;
    }

    bool IsAppOffline() const;
    bool IsFullscreenAdCurrentlyDisplayed() const;
    // False for a game that is installed.
    bool CanShowAd(const AdFilterArgs& args) const { return !AdFilter || AdFilter->IsTargetAppNotInstalled(args); }
    bool CanShowAd(const AdData& adData) const;

    // Tracking. A click tells whether some target handled it; the forms with addresses are for one game of a page.
    engine::Task<bool> ExecuteClickAsync(AdUnit adUnit, AdInfoPtr info);
    engine::Task<bool> ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo adInfo, std::string appId, Urls eventEndpoints);
    engine::Task<> ExecuteImpression(AdUnit adUnit, AdInfoPtr info, bool doAdvanceQueue);
    engine::Task<> ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints, bool processUrls = true);

    // The platform's identifier, or else the last one known.
    engine::Task<std::string> GetAdvertisingId();
    const std::string& CachedAdvertisingId() const { return cachedAdvertisingId_; }

    using SelectorTask = engine::Task<std::optional<SelectorData>>;
    SelectorTask GetPatternSelectorDataAsync(AdUnit adUnit, engine::CancellationToken token) override {
        return GetPatternSelectorDataAsync(adUnit, token, std::nullopt);
    }
    SelectorTask GetPatternSelectorDataAsync(AdUnit adUnit, engine::CancellationToken token,
                                             IWaterfallsSource::Timeout timeout) {
        return GetPatternSelectorDataAsync(adUnit, DefaultPlacementOf(adUnit), token, timeout);
    }
    SelectorTask GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName, engine::CancellationToken token,
                                             IWaterfallsSource::Timeout timeout = {});

    // Its parts. There is no configuration while the service is not running.
    IAdUnitController& GetAdUnitController(AdUnit adUnit) const;
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const {
        return configNode_ ? &configNode_->Of(adUnit) : nullptr;
    }
    CrossPromo::AssetsDownloadManager& AssetsDownloadManager() { return downloads_; }
    std::shared_ptr<IWaterfallsSource> WaterfallsSource;
    std::shared_ptr<IAdFilter> AdFilter;

private:
    std::string DefaultPlacementOf(AdUnit adUnit) const;
    bool CreateFilterAndSource();
    void StartTargets();
    void StartWaterfallsRefreshLoop();
    static engine::Routine WaterfallsRefreshLoop(engine::Ref<CrossPromoService> service, float delay);
    void RefreshWaterfalls();
    void RequestQueues(const std::set<std::string>& names);
    engine::Task<bool> AskClickTargets(std::function<engine::Task<bool>(IClickTarget&)> execute);

    std::shared_ptr<CrossPromoConfigNode> configNode_;
    std::shared_ptr<MoreGamesController> moreGamesController_;
    std::map<AdUnit, std::shared_ptr<IAdUnitController>> controllers_;
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets_;  // both by descending priority
    std::vector<std::shared_ptr<IClickTarget>> clickTargets_;
    CrossPromo::AssetsDownloadManager downloads_;
    engine::RoutineHandle refreshLoop_;
    std::string cachedAdvertisingId_ = kZeroAdvertisingId;
    bool areQueuesPrepared_ = false;
    bool isInitialized_ = false;
};

}  // namespace Velmora::CrossPromo
