#pragma once

#include "engine/async/Task.h"
#include "sdk/crosspromo/model/DisplayedAdInfo.h"
#include "sdk/crosspromo/platform/Plugin.h"
#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora::CrossPromo {

// "banner", "interstitial" or "rewarded", for messages.
std::string LowerCaseName(AdUnit adUnit);
// Whether an ad may still be used. Using a destroyed one is the caller's mistake.
bool CanBeUsed(bool isDestroyed);

// A creative that is a downloaded page, shown in one of the platform's web views. Its controller brings it the events.
class WebViewAd : public IAd {
public:
    AdInfoPtr DisplayedAdInfo() const override { return adInfo_.Copy(); }
    void AddTrackingParam(const std::string& key, const std::string& value) override {
        adInfo_.AddTrackingParam(key, value);
    }
    void Click() override { RunClick(); }
    // Only the first call counts.
    void Impress() override;
    void Destroy() override { isDestroyed_ = true; }

    void OnAdExecuted(bool success);

protected:
    static constexpr const char* kAssetPathKey = "$asset_path_0$";

    WebViewAd(AdUnit adUnit, std::string identifier, CrossPromo::DisplayedAdInfo adInfo);
    void ShowPage(const OrderedMap<std::string, std::string>& replacements) const;
    void ListenToPage() const;

    AdUnit adUnit_;
    CrossPromo::DisplayedAdInfo adInfo_;
    std::string localContentAssetUrl_;
    bool isDestroyed_ = false;

private:
    engine::Task<> RunClick();

    std::string identifier_;
    std::string localHostAssetUrl_;
    bool impressionTracked_ = false;
};

// Can be shown again after it was hidden, but never over a full-screen creative.
class Banner final : public WebViewAd {
public:
    Banner(std::string identifier, CrossPromo::DisplayedAdInfo adInfo);

    void Show() override;
    void Click() override;
    void Hide() override;
    void Destroy() override;

    void OnBannerExecuted(bool success);
    // For one that the web view has replaced already.
    void DestroyInternal() { WebViewAd::Destroy(); }
};

// Its page closes itself; the closing events follow a frame later.
class FullscreenAd : public WebViewAd, public ISplitAd {
public:
    void Show() override;
    void Hide() override { HideWithResult(false); }
    void HideWithResult(bool grantReward);

    using WebViewAd::Click;
    using WebViewAd::Impress;
    void Click(const std::string& appId, const Urls& clickEndpoints) override { RunSplitClick(appId, clickEndpoints); }
    void Impress(const std::string& appId, const Urls& impressionEndpoints) override;

protected:
    using WebViewAd::WebViewAd;
    virtual void OnClosed(bool grantReward) = 0;

private:
    engine::Task<> RunSplitClick(std::string appId, Urls clickEndpoints);
};

class Interstitial final : public FullscreenAd {
public:
    Interstitial(std::string identifier, CrossPromo::DisplayedAdInfo adInfo)
        : FullscreenAd(AdUnit::Interstitial, std::move(identifier), std::move(adInfo)) {}

private:
    void OnClosed(bool grantReward) override;
};

// The page decides about the reward.
class Rewarded final : public FullscreenAd {
public:
    Rewarded(std::string identifier, CrossPromo::DisplayedAdInfo adInfo)
        : FullscreenAd(AdUnit::Rewarded, std::move(identifier), std::move(adInfo)) {}

    // Settled before either closing event.
    bool GrantReward() const { return grantReward_; }
    engine::Delegate<bool> HiddenWithResult;

private:
    void OnClosed(bool grantReward) override;

    bool grantReward_ = false;
};

}  // namespace Velmora::CrossPromo
