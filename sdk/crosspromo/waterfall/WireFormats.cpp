/*
 * Gives the reflection system the members of the documents declared in the header, so that the
 * JSON serializer can turn them into text and back. A Describe pairs a quoted name with a member
 * pointer for one type, and a nested type, such as the click targets inside a queue item, is
 * covered by its own Describe. Where the JSON key differs from the member's name, an As attribute
 * carries the key. RequireLists is the one check made here, and it throws when either of the
 * optional analytics lists is absent.
 */
#include "sdk/crosspromo/waterfall/WireFormats.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/json/JsonAttributes.h"

namespace Velmora::CrossPromo {

void CrossPromoAndroidTarget::Describe(engine::TypeBuilder<CrossPromoAndroidTarget>& type) {
    using Self = CrossPromoAndroidTarget;
    // The quoted names are separate from the C++ ones: renaming a member leaves the document
    // unchanged as long as its string stays the same.
    type.Field("url", &Self::url)
        .Field("useDefaultPage", &Self::useDefaultPage)
        .Field("bundleId", &Self::bundleId)
        .Field("utmSource", &Self::utmSource)
        .Field("ignoreWhitelist", &Self::ignoreWhitelist);
}

void CrossPromoWebTarget::Describe(engine::TypeBuilder<CrossPromoWebTarget>& type) {
    using Self = CrossPromoWebTarget;
    type.Field("url", &Self::url).Field("ignoreWhitelist", &Self::ignoreWhitelist);
}

void CrossPromoAppStoreClickTarget::Describe(engine::TypeBuilder<CrossPromoAppStoreClickTarget>& type) {
    using Self = CrossPromoAppStoreClickTarget;
    // Carries appleId and productPageId where the Android shape has bundleId and utmSource. The
    // other three names are the same in both.
    type.Field("url", &Self::url)
        .Field("useDefaultPage", &Self::useDefaultPage)
        .Field("appleId", &Self::appleId)
        .Field("productPageId", &Self::productPageId)
        .Field("ignoreWhitelist", &Self::ignoreWhitelist);
}

void CrossPromoClickTarget::Describe(engine::TypeBuilder<CrossPromoClickTarget>& type) {
    using Self = CrossPromoClickTarget;
    // One Android shape serves googlePlay, amazonStore and samsungStore, so a name added to that
    // shape appears under all three.
    type.Field("appStore", &Self::appStore)
        .Field("web", &Self::web)
        .Field("googlePlay", &Self::googlePlay)
        .Field("amazonStore", &Self::amazonStore)
        .Field("samsungStore", &Self::samsungStore);
}

void CrossPromoAnalyticsItem::Describe(engine::TypeBuilder<CrossPromoAnalyticsItem>& type) {
    using Self = CrossPromoAnalyticsItem;
    type.Field("uri", &Self::uri).Field("method", &Self::method).Field("openInForeground", &Self::openInForeground);
}

void CrossPromoAnalytics::Describe(engine::TypeBuilder<CrossPromoAnalytics>& type) {
    using Self = CrossPromoAnalytics;
    type.Field("onClick", &Self::onClick).Field("onImpression", &Self::onImpression);
}

void CrossPromoAnalytics::RequireLists() const {
    // Only presence counts. A list that is present but empty passes, while a filled onClick with
    // an absent onImpression throws.
    if (!onClick || !onImpression) throw InvalidOperationException("The analytics lack onClick or onImpression.");
}

namespace WaterfallSource {

using As = Serialization::Json::SerializeToJsonAsAttribute;

void CrossPromoScreenResolution::Describe(engine::TypeBuilder<CrossPromoScreenResolution>& type) {
    using Self = CrossPromoScreenResolution;
    type.Field("width", &Self::width).Field("height", &Self::height);
}

void CrossPromoWaterfallQuery::Describe(engine::TypeBuilder<CrossPromoWaterfallQuery>& type) {
    using Self = CrossPromoWaterfallQuery;
    // The resolution is described by its own type, so width and height form an object inside the
    // query instead of two entries beside productId.
    type.Field("productId", &Self::productId)
        .Field("queueName", &Self::queueName)
        .Field("idfa", &Self::idfa)
        .Field("idfv", &Self::idfv)
        .Field("gaid", &Self::gaid)
        .Field("userCountry", &Self::userCountry)
        .Field("userRegion", &Self::userRegion)
        .Field("resolution", &Self::resolution)
        .Field("osType", &Self::osType)
        .Field("osVersion", &Self::osVersion)
        .Field("deviceMemory", &Self::deviceMemory)
        .Field("userAgent", &Self::userAgent)
        .Field("supportedClickTargets", &Self::supportedClickTargets)
        .Field("adUnits", &Self::adUnits)
        .Field("deviceModel", &Self::deviceModel);
}

void QueueAsset::Describe(engine::TypeBuilder<QueueAsset>& type) {
    using Self = QueueAsset;
    // Everything but url is inherited from AssetInfo, yet it is named here through Self, with no
    // Base call. A member added to AssetInfo therefore needs its own entry here to become part of
    // this description.
    type.Field("url", &Self::url)
        .Field("adUnitFormat", &Self::adUnitFormat)
        .Field("assetId", &Self::assetId)
        .Field("originalName", &Self::originalName)
        .Field("size", &Self::size)
        .Field("isSplitScreen", &Self::isSplitScreen)
        .Field("isMoreGames", &Self::isMoreGames);
}

void QueueItem::Describe(engine::TypeBuilder<QueueItem>& type) {
    using Self = QueueItem;
    type.Field("productName", &Self::productName)
        .Field("productId", &Self::productId)
        .Field("assets", &Self::assets)
        .Field("clickTargets", &Self::clickTargets)
        .Field("analytics", &Self::analytics)
        .Field("creativeId", &Self::creativeId)
        .Field("creativeName", &Self::creativeName)
        .Field("deeplink", &Self::deeplink)
        .Field("clickTarget", &Self::clickTarget);
}

void CrossPromoQueue::Describe(engine::TypeBuilder<CrossPromoQueue>& type) {
    using Self = CrossPromoQueue;
    type.Field("adUnit", &Self::adUnit).Field("queue", &Self::queue).Field("selectorData", &Self::selectorData);
}

void CrossPromoWaterfallResponse::Describe(engine::TypeBuilder<CrossPromoWaterfallResponse>& type) {
    using Self = CrossPromoWaterfallResponse;
    // The nesting starts here: the response holds queues, a queue holds items, and an item holds
    // assets, click targets and analytics.
    type.Field("productId", &Self::productId)
        .Field("productName", &Self::productName)
        .Field("waterfallId", &Self::waterfallId)
        .Field("queueName", &Self::queueName)
        .Field("queues", &Self::queues);
}

void MoreGamesResponse::Describe(engine::TypeBuilder<MoreGamesResponse>& type) {
    using Self = MoreGamesResponse;
    type.Field("htmlUrl", &Self::htmlUrl)
        .Field("clickTargets", &Self::clickTargets)
        .Field("analytics", &Self::analytics);
}

void SignRequest::Describe(engine::TypeBuilder<SignRequest>& type) {
    using Self = SignRequest;
    // The five keys are spelled with underscores, so promotedAppId goes out as promoted_app_id.
    // The answer does not use the same keys, so a change here must not be copied there blindly.
    type.Field("promotedAppId", &Self::promotedAppId, As{"promoted_app_id"})
        .Field("sourceAppId", &Self::sourceAppId, As{"source_app_id"})
        .Field("adUnit", &Self::adUnit, As{"ad_unit"})
        .Field("apiVersion", &Self::apiVersion, As{"api_version"})
        .Field("fidelityType", &Self::fidelityType, As{"fidelity_type"});
}

void SignResponse::Describe(engine::TypeBuilder<SignResponse>& type) {
    using Self = SignResponse;
    // The identifiers have other keys than in the request: promoted_app against promoted_app_id,
    // and source_app against source_app_id. Members without As, such as nonce and
    // adNetworkSourceIdentifier, go by the quoted name.
    type.Field("promotedAppId", &Self::promotedAppId, As{"promoted_app"})
        .Field("sourceAppId", &Self::sourceAppId, As{"source_app"})
        .Field("nonce", &Self::nonce)
        .Field("signature", &Self::signature)
        .Field("campaignId", &Self::campaignId, As{"campaign_id"})
        .Field("timestamp", &Self::timestamp)
        .Field("adNetworkSourceIdentifier", &Self::adNetworkSourceIdentifier);
}

void PayloadBase::Describe(engine::TypeBuilder<PayloadBase>& type) {
    using Self = PayloadBase;
    type.Field("idfa", &Self::idfa, As{"tracking_idfa"})
        .Field("idfv", &Self::idfv, As{"tracking_idfv"})
        .Field("appId", &Self::appId, As{"app_id"});
}

void EventPayload::Describe(engine::TypeBuilder<EventPayload>& type) {
    using Self = EventPayload;
    // Base brings in the three members of PayloadBase with their own keys, so idfa is
    // tracking_idfa in an event too; without it the event would lose them. Some keys are far from
    // the member names: adUnitType is placement_name, clickTrackingUrl is url and assetUrl is
    // asset.
    type.Base<PayloadBase>()
        .Field("eventType", &Self::eventType, As{"event_type"})
        .Field("adUnitType", &Self::adUnitType, As{"placement_name"})
        .Field("promotedAppName", &Self::promotedAppName, As{"promoted_app_name"})
        .Field("promotedAppId", &Self::promotedAppId, As{"promoted_app_id"})
        .Field("promotedAppType", &Self::promotedAppType, As{"promoted_app_type"})
        .Field("clickTrackingUrl", &Self::clickTrackingUrl, As{"url"})
        .Field("assetUrl", &Self::assetUrl, As{"asset"});
}

}  // namespace WaterfallSource

}  // namespace Velmora::CrossPromo
