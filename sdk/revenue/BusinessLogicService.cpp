#include "sdk/revenue/BusinessLogicService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::BusinessLogic {
namespace {

using namespace Advertisements;
using InAppPurchases::Purchase;

constexpr const char* kName = "BusinessLogicService";

}  // namespace

void BusinessLogicService::Describe(engine::TypeBuilder<BusinessLogicService>& type) {
    type.Base<CoreService, IBusinessLogicService>()
        .Attribute(
            InitializeAfterServices<Attribution::IAttributionService, Facebook::IFacebookService,
                                    Firebase::IFirebaseRemoteConfigService, InAppPurchases::IInAppPurchasesService,
                                    IAdvertisementsService, TikTokAppEvents::ITikTokAppEventsService>())
        .Attribute(Initialization::kEssentialService);
}

void BusinessLogicService::OnInitialize() {
    configNode_ = Core::Config()->GetConfigNode<BusinessLogicConfigNode>(BusinessLogicConfigNode::ConfigKey);
    iapRevenueTracking = std::make_shared<IapRevenueTracking>(configNode_);
    adImpressionTracking = std::make_shared<AdImpressionTracking>(configNode_);
    analyticsTracking = std::make_shared<BasicAnalyticsTracking>(configNode_);

    bindings_ = std::make_shared<engine::Object>();
    BindRemoteConfig();
    BindPurchases();
    BindConversionData();
    BindAdvertising();
}

void BusinessLogicService::TrackCustomAdImpression(const IAdImpressionInfo& adImpressionInfo) {
    if (adImpressionTracking) adImpressionTracking->TrackAdImpression(adImpressionInfo);
}

void BusinessLogicService::TrackCustomPurchase(double revenue, const std::string& currency,
                                               const std::string& contentId) {
    if (iapRevenueTracking) iapRevenueTracking->TrackCustomPurchase(revenue, currency, contentId);
}

void BusinessLogicService::BindRemoteConfig() {
    const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remote || !configNode_->importFirebaseConfig) return;

    const engine::Ref bound(bindings_.get());
    const auto apply = [this, bound] {
        if (bound) ApplyConfiguration();
    };
    remote->FetchRemoteConfig(
        [this, bound](const Firebase::RemoteValues& values) {
            if (!bound) return;
            remoteConfig_ = values;
            ApplyConfiguration();
        },
        apply);
    // The kept values are the live ones, so they already hold the update.
    remote->RemoteConfigUpdated.Add(bindings_, [apply](const auto&, const auto&) { apply(); });
}

void BusinessLogicService::ApplyConfiguration() {
    iapRevenueTracking->SetConfiguration(*configNode_, remoteConfig_);
    adImpressionTracking->SetConfiguration(*configNode_, remoteConfig_);
    analyticsTracking->SetConfiguration(*configNode_, remoteConfig_);
}

void BusinessLogicService::BindPurchases() {
    const auto store = Core::GetService<InAppPurchases::IInAppPurchasesService>();
    if (!store) return;
    store->PurchaseUpdated.Add(bindings_, [this](const Purchase& purchase) {
        if (purchase.Succeeded && !purchase.IsRestored && !purchase.IsSubscription)
            TrackPurchase("PurchaseUpdated", purchase);
    });
    store->SubscriptionRenewed.Add(bindings_, [this](const Purchase& purchase) {
        if (purchase.Succeeded && purchase.IsSubscription) TrackPurchase("SubscriptionUpdated", purchase);
    });
}

void BusinessLogicService::TrackPurchase(const char* notification, const Purchase& purchase) {
    Log::InfoFormat("{0} :: {1} :: {1} {2}, BaseCost => {3}", kName, notification, purchase.ProductId,
                    purchase.BaseCost);
    iapRevenueTracking->TrackPurchase(purchase);
}

void BusinessLogicService::BindConversionData() {
    const auto attribution = Core::GetService<Attribution::IAttributionService>();
    if (!attribution) return;
    const auto received = [this](const EventParameters& data) { analyticsTracking->ConversionDataReceived(data); };
    const auto failed = [this](const std::string& error) { analyticsTracking->ConversionDataFail(error); };

    switch (attribution->ConversionDataStatus()) {
        case Attribution::ConversionStatus::Received:
            received(attribution->ConversionData().value_or(EventParameters()));
            break;
        case Attribution::ConversionStatus::Failed: failed("Error conversion status have status failed."); break;
        default: failed("Unexpected conversion status encountered.");
    }
    attribution->ConversionDataReceived.Add(bindings_, received);
    attribution->ConversionDataFailed.Add(bindings_, failed);
}

void BusinessLogicService::BindAdvertising() {
    const auto ads = Core::GetService<IAdvertisementsService>();
    if (!ads) return;
    ads->AdImpression.Add(bindings_,
                          [this](const IAdImpressionInfo& impression) { TrackCustomAdImpression(impression); });

    if (const auto interstitial = ads->GetInterstitialController())
        BindFullscreenAd(*interstitial, InterstitialAdType, "Interstitial");
    if (const auto rewarded = ads->GetRewardedController()) {
        BindFullscreenAd(*rewarded, RewardedAdType, "Rewarded");
        rewarded->Ready.Add(bindings_, [this] { analyticsTracking->TrackAdFill(RewardedAdType); });
    }
    if (const auto banner = ads->GetBannerController()) {
        banner->Clicked.Add(bindings_, [this, &controller = *banner] { TrackClick(controller, "Banner"); });
    }
}

template <class Controller>
void BusinessLogicService::BindFullscreenAd(Controller& controller, std::string adType, std::string logName) {
    // Only the first click of a show counts.
    const auto awaitsClick = std::make_shared<bool>(false);
    controller.WillShow.Add(bindings_, [=] {
        Log::InfoFormat("{0} :: {1}", kName, logName + "WillShow");
        *awaitsClick = true;
    });
    controller.Clicked.Add(bindings_, [=, this, &controller] {
        if (std::exchange(*awaitsClick, false)) TrackClick(controller, logName);
    });
    controller.Finished.Add(bindings_, [=, this](const IAdResult& result) {
        Log::InfoFormat("{0} :: {1}", kName, logName + "Finished");
        *awaitsClick = false;
        if (result.WasSuccess) {
            analyticsTracking->TrackAdDisplay(adType, result.Placement);
        } else {
            analyticsTracking->TrackAdFail(adType, result.Placement);
        }
    });
}

void BusinessLogicService::TrackClick(const IAdUnitControllerBase& controller, const std::string& logName) {
    const ProviderPtr provider = controller.CurrentProvider();
    analyticsTracking->TrackAdClick(As<ICrossPromoProvider>(provider) != nullptr);
    Log::InfoFormat("{0} :: {1} :: Current Provider Type => {2}", kName, logName + "Clicked", NameOrNull(provider));
}

}  // namespace Velmora::BusinessLogic
