#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Velmora::CrossPromo {

class ITrackingEvents;
using Urls = std::vector<std::string>;

// What clicks and impressions know about a shown creative.
class IAdInfo {
public:
    virtual ~IAdInfo() = default;

    // The queue that it was asked from, and the promoted game
    virtual std::string PlacementIdentifier() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string BundleId() const = 0;

    // Where a click leads
    virtual std::string Deeplink() const = 0;
    virtual std::string DirectClickLink() const = 0;
    virtual std::string StoreUrl() const = 0;
    virtual std::string WebUrl() const = 0;
    virtual std::string VendorBundleId() const = 0;  // the package of the store
    virtual std::string UtmSource() const = 0;
    virtual std::string AppStoreId() const = 0;
    virtual std::string AppStoreProductPageId() const = 0;

    // Tracking addresses, ready to send. The tracking events are null for a game of the more-games page.
    virtual Urls Clicks() const = 0;
    virtual Urls Impressions() const = 0;
    virtual std::shared_ptr<ITrackingEvents> TrackingEvents() const = 0;

    bool AlreadyClicked = false;
    bool AlreadyImpressed = false;
    bool IsInstalled = false;
    std::set<std::string> AlreadyClickedSplit;
    std::string SchemaUri;
};
using AdInfoPtr = std::shared_ptr<IAdInfo>;

// One creative, handed out by the service. Subscribe to its events, then show it.
class IAd : public engine::Object, public std::enable_shared_from_this<IAd> {
public:
    virtual AdInfoPtr DisplayedAdInfo() const = 0;
    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;
    // Appended to every tracking address sent from now on.
    virtual void AddTrackingParam(const std::string& key, const std::string& value) = 0;

    engine::Delegate<> Shown;
    engine::Delegate<> Hidden;
    engine::Delegate<> ShowFailed;
    engine::Delegate<> Clicked;
};

// A creative that promotes several games at once, each with tracking addresses of its own.
class ISplitAd {
public:
    virtual ~ISplitAd() = default;
    virtual void Click(const std::string& appId, const Urls& clickEndpoints) = 0;
    virtual void Impress(const std::string& appId, const Urls& impressionEndpoints) = 0;
};

// The server's proof of a campaign, for platforms whose store asks for one.
class IAdSignature {
public:
    virtual ~IAdSignature() = default;
    virtual std::string Signature() const = 0;
    virtual std::string Nonce() const = 0;
    virtual std::int64_t Timestamp() const = 0;
    virtual std::uint16_t CampaignId() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string PromotingAppId() const = 0;
};

}  // namespace Velmora::CrossPromo
