/*
 * Declares one controller per kind of ad, built on the shared queues of AdUnitControllerBase.
 * Embedded squares and icons use that base directly. Banners, interstitials and rewarded ads go
 * through WebViewAdController, which registers them by ad unit so that a static entry point can
 * route events to them. Fullscreen kinds share their whole life cycle and differ in the ad that
 * CreateAd makes.
 */
#pragma once

#include "engine/core/Math.h"
#include "sdk/crosspromo/controllers/AdUnitControllerBase.h"
#include "sdk/crosspromo/units/WebViewAds.h"

namespace Velmora::CrossPromo {

namespace InteractiveIcons {
class InteractiveIcon;
}

class EmbeddedSquareController final : public AdUnitControllerBase {
public:
    // The needs given to each constructor go with every request to the queue and so decide which
    // creatives count as ready.
    EmbeddedSquareController() : AdUnitControllerBase(AdUnit::EmbeddedSquare, {.requireAssetContent = true}) {}
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

// A game has at most one icon at a time.
class InteractiveIconsController final : public AdUnitControllerBase {
public:
    InteractiveIconsController() : AdUnitControllerBase(AdUnit::InteractiveIcon, {.requireAssetContent = true}) {}
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    // Must be called with the icon's id when it goes away, as the controller otherwise keeps the
    // icon and refuses its game another.
    void OnAdUnloaded(const std::string& adId);

private:
    bool HasIconOf(const AdData& creative) const;
    std::shared_ptr<IAd> CreateIcon(const AdDataPtr& creative, const std::string& placement);

    // By the id made in CreateIcon, not by game. HasIconOf searches the values to find a game.
    std::map<std::string, std::shared_ptr<InteractiveIcons::InteractiveIcon>> icons_;
};

// A controller whose ads live in a web view. It routes the view's events to them, for as long as it is running.
class WebViewAdController : public AdUnitControllerBase {
public:
    void Initialize() override;
    // An override must call this one too, or the controller stays registered and goes on receiving
    // events.
    void Deinitialize() override;
    static void HandleAdEvent(AdUnit adUnit, const std::string& adId, const std::string& eventId,
                              const std::string& data);

protected:
    using AdUnitControllerBase::AdUnitControllerBase;
    // False for an event that it does not know.
    virtual bool OnAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) = 0;
};

class BannerController final : public WebViewAdController {
public:
    BannerController()
        : WebViewAdController(AdUnit::Banner, {.requireHostContent = true, .requireAssetContent = true}) {}
    static engine::Vec2 GetSupportedBannerSize() { return {320, 50}; }

    // Leaves out videos.
    void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

private:
    bool OnAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) override;

    // By ad id. An entry is added when a banner is made and removed by its unloaded event.
    std::map<std::string, std::shared_ptr<Banner>> banners_;
};

class FullscreenAdController : public WebViewAdController, public IFullscreenAdController {
public:
    void Deinitialize() override;
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    // Turns true with a shown event for a known ad, and false with its hidden event or on
    // Deinitialize.
    bool IsCurrentlyDisplayingFullscreenAd() const override { return isDisplaying_; }

protected:
    explicit FullscreenAdController(AdUnit adUnit) : WebViewAdController(adUnit, {.requireHostContent = true}) {}
    // Called for each ad by GetAdForPlacement, which stores the result under the same id. The ad
    // must keep to that id for its events to find it.
    virtual std::shared_ptr<FullscreenAd> CreateAd(std::string id, DisplayedAdInfo adInfo) const = 0;
    bool OnAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) override;

private:
    std::shared_ptr<FullscreenAd> FindAd(const std::string& adId, std::string_view event) const;
    void OnAdExecuted(const std::string& adId, bool success);
    void OnAdClicked(const std::string& adId, const std::string& rawData);
    void OnAdImpress(const std::string& adId, const std::string& rawData);
    void OnAdHidden(const std::string& adId, bool grantReward);

    // Holds ads from their making until they are hidden, so several may be waiting here at once.
    std::map<std::string, std::shared_ptr<FullscreenAd>> activeAds_;
    bool isDisplaying_ = false;
};

class InterstitialController final : public FullscreenAdController {
public:
    InterstitialController() : FullscreenAdController(AdUnit::Interstitial) {}

private:
    std::shared_ptr<FullscreenAd> CreateAd(std::string id, DisplayedAdInfo adInfo) const override {
        return std::make_shared<Interstitial>(std::move(id), std::move(adInfo));
    }
};

class RewardedController final : public FullscreenAdController {
public:
    RewardedController() : FullscreenAdController(AdUnit::Rewarded) {}
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;

private:
    std::shared_ptr<FullscreenAd> CreateAd(std::string id, DisplayedAdInfo adInfo) const override {
        return std::make_shared<Rewarded>(std::move(id), std::move(adInfo));
    }
    // Rewarded ads may report their end under a second name. Mapping it to the common one sends
    // both through OnAdHidden, where the data tells whether the reward is granted.
    bool OnAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) override {
        return FullscreenAdController::OnAdEvent(adId, eventId == "OnAdHidden" ? "hidden" : eventId, data);
    }
};

}  // namespace Velmora::CrossPromo
