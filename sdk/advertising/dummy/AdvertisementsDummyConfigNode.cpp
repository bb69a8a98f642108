/*
 * Registers the fields of the dummy ad settings with the engine's type system and picks the
 * settings that apply to one dummy provider. A provider asks with its result type, which selects
 * the kind of ad, and with its emulated provider type, which selects one configuration inside that
 * kind. The answers are pointers into the node itself, so a caller needs to hold the node for as
 * long as it uses them, and a change made through such a pointer changes the shared settings.
 */
#include "sdk/advertising/dummy/AdvertisementsDummyConfigNode.h"

#include "sdk/advertising/model/AdResult.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

using engine::TypeBuilder;
using engine::TypeOf;

namespace Velmora::Advertisements::Dummy {

// failIfNoAdsAfter is a constant shared by all configurations and so has no field here.
void DummyAdConfiguration::Describe(TypeBuilder<DummyAdConfiguration>& type) {
    using Self = DummyAdConfiguration;
    type.Field("adUnitHeader", &Self::adUnitHeader)
        .Field("hasAds", &Self::hasAds)
        .Field("prepareTimeSeconds", &Self::prepareTimeSeconds)
        .Field("expectedRevenue", &Self::expectedRevenue)
        .Field("prepareAutomaticallyDuringImpression", &Self::prepareAutomaticallyDuringImpression)
        .Field("delayForPrepareDuringShow", &Self::delayForPrepareDuringShow)
        .Field("showSuccessfully", &Self::showSuccessfully)
        .Field("showDelay", &Self::showDelay)
        .Field("duration", &Self::duration)
        .Field("closeButtonAfterSeconds", &Self::closeButtonAfterSeconds)
        .Field("autoCloseAfterSeconds", &Self::autoCloseAfterSeconds)
        .Field("contentString", &Self::contentString)
        .Field("backgroundColor", &Self::backgroundColor);
}

void AdUnitConfigCollection::Describe(TypeBuilder<AdUnitConfigCollection>& type) {
    type.Field("mediation", &AdUnitConfigCollection::mediation)
        .Field("crossPromo", &AdUnitConfigCollection::crossPromo);
}

// The mediation and crossPromo fields come in through the base, so only openRtb is named.
void AdUnitConfigCollectionWithOpenRtb::Describe(TypeBuilder<AdUnitConfigCollectionWithOpenRtb>& type) {
    type.Base<AdUnitConfigCollection>().Field("openRtb", &AdUnitConfigCollectionWithOpenRtb::openRtb);
}

void AdvertisementsDummyConfigNode::Describe(TypeBuilder<AdvertisementsDummyConfigNode>& type) {
    using Self = AdvertisementsDummyConfigNode;
    type.Base<ConfigNode>()
        .Field("mediationTemplate", &Self::mediationTemplate)
        .Field("crossPromotionTemplate", &Self::crossPromotionTemplate)
        .Field("openRtbTemplate", &Self::openRtbTemplate)
        .Field("rewardsGranted", &Self::rewardsGranted)
        .Field("useOnDevice", &Self::useOnDevice)
        .Field("runFullscreenAdsHalfScale", &Self::runFullscreenAdsHalfScale)
        .Field("rewardedConfiguration", &Self::rewardedConfiguration)
        .Field("interstitialConfiguration", &Self::interstitialConfiguration)
        .Field("bannerConfiguration", &Self::bannerConfiguration)
        .Field("appOpenConfiguration", &Self::appOpenConfiguration);
}

std::shared_ptr<AdvertisementsDummyConfigNode> AdvertisementsDummyConfigNode::Get() {
    return Core::Config()->GetConfigNode<AdvertisementsDummyConfigNode>(ConfigKey);
}

// Matches the exact result interface, not a concrete result class. The rewarded collection goes
// out as its base type, so openRtb can't be reached through this pointer.
AdUnitConfigCollection* AdvertisementsDummyConfigNode::GetAdUnitCollection(const engine::Type& resultType) {
    if (resultType == TypeOf<IInterstitialAdResult>()) return &interstitialConfiguration;
    if (resultType == TypeOf<IRewardedAdResult>()) return &rewardedConfiguration;
    if (resultType == TypeOf<IBannerAdResult>()) return &bannerConfiguration;
    return resultType == TypeOf<IAppOpenAdResult>() ? &appOpenConfiguration : nullptr;
}

DummyAdConfiguration* AdvertisementsDummyConfigNode::GetAdConfig(const engine::Type& resultType,
                                                                 EmulatedProviderType proivderType) {
    AdUnitConfigCollection* collection = GetAdUnitCollection(resultType);
    if (proivderType == EmulatedProviderType::OpenRtb) {
        // The address tells whether this is the rewarded kind, the only one with an OpenRTB dummy.
        // A null collection fails this comparison too, so it needs no test of its own before it.
        if (collection == &rewardedConfiguration) return &rewardedConfiguration.openRtb;
        Log::Error("[Advertisements Dummy Provider] OpenRTB configuration not found");
        return nullptr;
    }
    if (!collection) return nullptr;
    // For example, the banner type with CrossPromotion gives bannerConfiguration.crossPromo.
    return proivderType == EmulatedProviderType::Mediation ? &collection->mediation : &collection->crossPromo;
}

const std::string& AdvertisementsDummyConfigNode::TemplateName(EmulatedProviderType providerType) const {
    if (providerType == EmulatedProviderType::Mediation) return mediationTemplate;
    // A value that is neither of the first two gets the OpenRTB template.
    return providerType == EmulatedProviderType::CrossPromotion ? crossPromotionTemplate : openRtbTemplate;
}

}  // namespace Velmora::Advertisements::Dummy
