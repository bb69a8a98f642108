#pragma once

#include "engine/core/Static.h"
#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/crosspromo/model/IAd.h"
#include "sdk/crosspromo/net/NetworkHandler.h"

namespace Velmora::CrossPromo {

// One way to follow a click. The service asks every registered class, highest priority first, until one has handled it.
class IClickTarget : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<IClickTarget>&) {}

    virtual int Priority() const = 0;
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    virtual engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) = 0;
    // For one game of a split page.
    virtual engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                            Urls trackingEndpoints) = 0;
};

// Fires click-tracking addresses, and follows their redirects by hand in search of a store page.
class ClickTarget : public IClickTarget {
public:
    // Raised for every click that a target executes.
    static inline engine::Static<engine::Delegate<const IAdInfo&>> Click;

    int Priority() const override { return 0; }
    engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) override;
    engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                    Urls trackingEndpoints) override;

protected:
    virtual bool MatchStoreUrl(const std::string& url) const = 0;
    // Fires them all, and gives the first store page that one led to, or "".
    engine::Task<std::string> Track(Urls urls);

private:
    engine::Task<std::string> HandleRedirectClickEvent(std::string url);
    void CacheForLater(const std::string& url, const std::string& reason);
    engine::Task<> FireCachedRequests();

    CachedRequests cachedRequests_;
    bool isCacheRunning_ = false;
};

// Opens the game's web page.
class ClickTargetWeb final : public ClickTarget {
public:
    int Priority() const override { return 99; }
    using ClickTarget::ExecuteClick;
    engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) override;

private:
    bool MatchStoreUrl(const std::string&) const override { return false; }
};

namespace Android {

// Opens the game, by the most direct way that the creative offers.
class ClickTargetAndroid final : public ClickTarget {
public:
    int Priority() const override { return 100; }
    engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) override;
    engine::Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                    Urls trackingEndpoints) override;

private:
    using Opener = std::function<void(const std::string& redirectStoreUrl)>;
    bool MatchStoreUrl(const std::string& url) const override;
    engine::Task<bool> TrackAndOpen(AdInfoPtr adInfo, Urls urls, Opener open);
};

}  // namespace Android

}  // namespace Velmora::CrossPromo
