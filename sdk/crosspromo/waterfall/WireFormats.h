/*
 * Holds the plain structures that are filled from JSON or written to it. A waterfall query
 * describes the device and the wanted ad units, and the response carries queues of items with
 * their assets, click targets and analytics. The click target and analytics types are shared by
 * the queue items and the more-games answer. A type's Describe ties its members to their names, so
 * a new member needs an entry there as well. An optional member can tell absence from an empty
 * value, while the others just keep their defaults.
 */
#pragma once

#include "sdk/crosspromo/model/AdData.h"
#include "sdk/foundation/collections/OrderedMap.h"
#include "sdk/foundation/json/Json.h"

// The documents that the client and its server exchange. Any member of an answer may be absent.
namespace Velmora::CrossPromo {

// Which store is meant follows from the member of CrossPromoClickTarget that holds this, not from
// the struct itself.
struct CrossPromoAndroidTarget {
    static void Describe(engine::TypeBuilder<CrossPromoAndroidTarget>& type);
    std::string url;
    bool useDefaultPage = false;
    std::string bundleId;
    std::string utmSource;
    bool ignoreWhitelist = false;
};

struct CrossPromoWebTarget {
    static void Describe(engine::TypeBuilder<CrossPromoWebTarget>& type);
    std::string url;
    bool ignoreWhitelist = false;
};

struct CrossPromoAppStoreClickTarget {
    static void Describe(engine::TypeBuilder<CrossPromoAppStoreClickTarget>& type);
    std::string url;
    bool useDefaultPage = false;
    std::string appleId;
    std::string productPageId;
    bool ignoreWhitelist = false;
};

// Where a click leads, for each store.
struct CrossPromoClickTarget {
    static void Describe(engine::TypeBuilder<CrossPromoClickTarget>& type);
    // An empty optional means that there is no target for that store, so test each one before
    // reading it.
    std::optional<CrossPromoAppStoreClickTarget> appStore;
    std::optional<CrossPromoWebTarget> web;
    std::optional<CrossPromoAndroidTarget> googlePlay;
    std::optional<CrossPromoAndroidTarget> amazonStore;
    std::optional<CrossPromoAndroidTarget> samsungStore;
};

struct CrossPromoAnalyticsItem {
    static void Describe(engine::TypeBuilder<CrossPromoAnalyticsItem>& type);
    std::string uri;
    std::string method;
    bool openInForeground = false;
};

struct CrossPromoAnalytics {
    using Items = std::vector<CrossPromoAnalyticsItem>;
    static void Describe(engine::TypeBuilder<CrossPromoAnalytics>& type);
    // Throws unless both lists are there.
    void RequireLists() const;

    // Once RequireLists has returned, both lists can be dereferenced, though either may still hold
    // no items.
    std::optional<Items> onClick;
    std::optional<Items> onImpression;
};

namespace WaterfallSource {

struct CrossPromoScreenResolution {
    static void Describe(engine::TypeBuilder<CrossPromoScreenResolution>& type);
    int width = 0;
    int height = 0;
};

// A member that is not optional cannot tell unset from its default: deviceMemory stays 0 and a
// string stays empty when nobody fills it in.
struct CrossPromoWaterfallQuery {
    static void Describe(engine::TypeBuilder<CrossPromoWaterfallQuery>& type);
    std::string productId;
    std::optional<std::string> queueName;
    std::string idfa;
    std::string idfv;
    std::string gaid;
    std::string userCountry;
    std::string userRegion;
    CrossPromoScreenResolution resolution;
    std::string osType;
    std::optional<std::string> osVersion;
    int deviceMemory = 0;
    std::optional<std::string> userAgent;
    std::vector<std::string> supportedClickTargets;
    std::vector<std::string> adUnits;
    std::string deviceModel;
};

// Adds the address to what AssetInfo holds. Copying one into a plain AssetInfo drops the url, so
// pass it by reference where the url is still needed.
struct QueueAsset : AssetInfo {
    static void Describe(engine::TypeBuilder<QueueAsset>& type);
    std::string url;
};

// One promoted game.
struct QueueItem {
    static void Describe(engine::TypeBuilder<QueueItem>& type);
    std::string productName;
    std::string productId;
    std::vector<QueueAsset> assets;
    CrossPromoClickTarget clickTargets;
    // Check two levels before use: first that this block is present, then, with RequireLists, that
    // it has both lists.
    std::optional<CrossPromoAnalytics> analytics;
    std::string creativeId;
    std::string creativeName;
    std::string deeplink;
    std::string clickTarget;  // obsolete
};

// The games of one ad unit.
struct CrossPromoQueue {
    static void Describe(engine::TypeBuilder<CrossPromoQueue>& type);
    std::string adUnit;
    // Copying a queue copies pointers, not items, so a change made through one copy shows in the
    // other, and an item can outlive its queue.
    std::vector<std::shared_ptr<QueueItem>> queue;
    std::optional<SelectorData> selectorData;
};

struct CrossPromoWaterfallResponse {
    static void Describe(engine::TypeBuilder<CrossPromoWaterfallResponse>& type);
    std::string productId;
    std::string productName;
    std::string waterfallId;  // the campaign of all its creatives
    std::string queueName;
    std::vector<CrossPromoQueue> queues;
};

// Both maps go by bundle identifier.
struct MoreGamesResponse {
    static void Describe(engine::TypeBuilder<MoreGamesResponse>& type);
    std::string htmlUrl;
    // The map itself may be absent, and its values are shared pointers, unlike those of the
    // analytics map below. Nothing here ties the two together, so a bundle identifier found in one
    // may be missing from the other.
    std::optional<OrderedMap<std::string, std::shared_ptr<CrossPromoClickTarget>>> clickTargets;
    std::optional<OrderedMap<std::string, CrossPromoAnalytics>> analytics;
};

// The rest belongs to the protocol, though this platform never sends it.

struct SignRequest {
    static void Describe(engine::TypeBuilder<SignRequest>& type);
    // Serializes through Describe, so the text bears the keys given there, such as
    // promoted_app_id.
    std::string ToString() const { return Json::SerializeToString(*this); }

    std::string promotedAppId;
    std::string sourceAppId;
    std::string adUnit;
    std::string apiVersion = "2.1";
    std::uint16_t fidelityType = 0;
};

// One object is both the parsed answer and the signature handed on as IAdSignature; the overrides
// just return its members.
struct SignResponse final : IAdSignature {
    static void Describe(engine::TypeBuilder<SignResponse>& type);
    std::string ToString() const { return Json::SerializeToString(*this); }

    std::string Signature() const override { return signature; }
    std::string Nonce() const override { return nonce; }
    std::int64_t Timestamp() const override { return timestamp; }
    std::uint16_t CampaignId() const override { return campaignId; }
    std::string PromotedAppId() const override { return promotedAppId; }
    // The interface's promoting application is the document's source application.
    std::string PromotingAppId() const override { return sourceAppId; }

    std::string promotedAppId;
    std::string sourceAppId;
    std::string nonce;
    std::string signature;
    // Sixteen bits, as in the interface, so it holds 0 to 65535 and a larger campaign number does
    // not fit.
    std::uint16_t campaignId = 0;
    std::int64_t timestamp = 0;
    std::string adNetworkSourceIdentifier;
};

struct PayloadBase {
    static void Describe(engine::TypeBuilder<PayloadBase>& type);
    std::string idfa;
    std::string idfv;
    std::string appId;
};

struct EventPayload : PayloadBase {
    static void Describe(engine::TypeBuilder<EventPayload>& type);
    std::string eventType;
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    std::string assetUrl;
};

}  // namespace WaterfallSource

}  // namespace Velmora::CrossPromo
