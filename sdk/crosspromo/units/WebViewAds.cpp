#include "sdk/crosspromo/units/WebViewAds.h"

#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/controllers/AdUnitControllers.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::CrossPromo {
namespace {

engine::Static<bool> isBannerViewInitialized;
engine::Static<bool> hasBannerListener;

WebViewPlugin& WebViews() {
    return PlatformBridge<WebViewPlugin>();
}

}  // namespace

std::string LowerCaseName(AdUnit adUnit) {
    return engine::ToLower(engine::Value::Of(adUnit).ToText());
}

bool CanBeUsed(bool isDestroyed) {
    if (isDestroyed)
        Exceptions::Throw(InvalidOperationException(
            "This ad is disposed and should no longer be used. Request new ad through the service."));
    return !isDestroyed;
}

WebViewAd::WebViewAd(AdUnit adUnit, std::string identifier, CrossPromo::DisplayedAdInfo adInfo)
    : adUnit_(adUnit),
      adInfo_(std::move(adInfo)),
      localContentAssetUrl_(adInfo_.adData->localContentAssetUrl()),
      identifier_(std::move(identifier)),
      localHostAssetUrl_(adInfo_.adData->localHostAssetUrl()) {}

void WebViewAd::ShowPage(const OrderedMap<std::string, std::string>& replacements) const {
    const std::string json = Json::SerializeToString(replacements);
    Log::InfoFormat("[CP] Show {0} with id {1}. Host asset {2}. Contents:{3}.", LowerCaseName(adUnit_), identifier_,
                    localHostAssetUrl_, json);
    WebViews().Show(adUnit_, identifier_, localHostAssetUrl_, json);
}

void WebViewAd::ListenToPage() const {
    WebViews().SetAdEventListener(
        adUnit_, AndroidCallbackHandler(std::bind_front(&WebViewAdController::HandleAdEvent, adUnit_)));
}

void WebViewAd::OnAdExecuted(bool success) {
    if (!success) return ShowFailed();
    Impress();
    Shown();
}

void WebViewAd::Impress() {
    if (!std::exchange(impressionTracked_, true))
        CrossPromoService::Require()->ExecuteImpression(adUnit_, adInfo_.Copy(), true);
}

engine::Task<> WebViewAd::RunClick() {
    try {
        adInfo_.AlreadyClicked = co_await CrossPromoService::Require()->ExecuteClickAsync(adUnit_, adInfo_.Copy());
        Clicked();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click: {0}.", error);
    }
}

Banner::Banner(std::string identifier, CrossPromo::DisplayedAdInfo adInfo)
    : WebViewAd(AdUnit::Banner, std::move(identifier), std::move(adInfo)) {
    if (!std::exchange(*isBannerViewInitialized, true)) WebViews().InitializeBanner();
}

void Banner::Show() {
    if (!CanBeUsed(isDestroyed_)) return;
    if (CrossPromoService::Require()->IsFullscreenAdCurrentlyDisplayed()) {
        Log::Warning(
            "[CP] Attempted to show a banner on top of a fullscreen ad. Cannot show a banner over the fullscreen ad.");
        return ShowFailed();
    }
    if (!std::exchange(*hasBannerListener, true)) ListenToPage();
    ShowPage({{kAssetPathKey, "file://" + localContentAssetUrl_}});
}

void Banner::Click() {
    Log::Info("CP Banner has been clicked.");
    WebViewAd::Click();
}

void Banner::Hide() {
    Log::Info("[CP] Hide banner");
    WebViews().HideBanner();
    Hidden();
}

void Banner::Destroy() {
    DestroyInternal();
    WebViews().UnloadBanner();
}

void Banner::OnBannerExecuted(bool success) {
    OnAdExecuted(success);
    if (!success) Destroy();
}

void FullscreenAd::Show() {
    if (!CanBeUsed(isDestroyed_)) return;
    OrderedMap<std::string, std::string> replacements;
    if (!localContentAssetUrl_.empty()) {
        replacements[kAssetPathKey] = "file://" + engine::Replace(engine::UrlEncode(localContentAssetUrl_), "%2F", "/");
    }
    replacements[CrossPromoConfigNode::VideoPauseJsCallString] = "\n";
    replacements["$platform_name$"] = "googlePlay";

    if (adInfo_.isMoreGames) Log::Info("[CP] MORE GAMES AS INTERSTITIAL DETECTED name = " + adInfo_.promotedAppName);
    ShowPage(replacements);
    ListenToPage();
}

void FullscreenAd::HideWithResult(bool grantReward) {
    const auto self = std::static_pointer_cast<FullscreenAd>(shared_from_this());
    if (const auto host = Core::EngineHost())
        host->InvokeAfterRealtime([self, grantReward] { self->OnClosed(grantReward); }, 0);
}

void FullscreenAd::Impress(const std::string&, const Urls& impressionEndpoints) {
    CrossPromoService::Require()->ExecuteImpression(adInfo_.Copy(), impressionEndpoints);
}

engine::Task<> FullscreenAd::RunSplitClick(std::string appId, Urls clickEndpoints) {
    try {
        const bool wasHandled =
            co_await CrossPromoService::Require()->ExecuteClickAsync(adUnit_, adInfo_, appId, clickEndpoints);
        Clicked();
        adInfo_.AlreadyClicked = wasHandled;
        adInfo_.AlreadyClickedSplit.insert(appId);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click: {0}.", error);
    }
}

void Interstitial::OnClosed(bool) {
    Hidden();
    Destroy();
}

void Rewarded::OnClosed(bool grantReward) {
    Destroy();
    grantReward_ = grantReward;
    HiddenWithResult(grantReward);
    Hidden();
}

}  // namespace Velmora::CrossPromo
