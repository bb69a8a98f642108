#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/advertising/selectors/SelectorData.h"

// What the phone's cross-promotion plugin and package manager do for the client. Reach them through PlatformBridge.
namespace Velmora::CrossPromo {

using AndroidAdEventReceivedDelegate =
    std::function<void(const std::string& adId, const std::string& eventId, const std::string& data)>;

// The game's end of a web view's events.
class AndroidCallbackHandler {
public:
    explicit AndroidCallbackHandler(AndroidAdEventReceivedDelegate callback) : callback_(std::move(callback)) {}

    void OnAdEventReceived(const std::string& adId, const std::string& eventId, const std::string& data) const {
        callback_(adId, eventId, data);
    }

private:
    AndroidAdEventReceivedDelegate callback_;
};

// One web view each for banners, interstitials, rewarded ads and more games. The events "shown", "hidden", "click",
// "impression", "override" and "unloaded" come on the main thread, and never inside a call.
class WebViewPlugin {
public:
    virtual ~WebViewPlugin() = default;

    virtual void SetAdEventListener(AdUnit view, AndroidCallbackHandler listener) = 0;
    // The JSON object maps texts of the page to their replacements. A full-screen page closes itself.
    virtual void Show(AdUnit view, const std::string& adId, const std::string& hostPath,
                      const std::string& contentJson) = 0;

    virtual void InitializeBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void UnloadBanner() = 0;
};

class StorePlugin {
public:
    virtual ~StorePlugin() = default;

    virtual void Open(const std::string& vendorBundleId, const std::string& storeLink) = 0;
    virtual void OpenDeeplinkWithIntent(const std::string& vendorBundleId, const std::string& link, bool overlayMode,
                                        const std::string& ownPackage) = 0;
    virtual void OpenAppDirectly(const std::string& bundleId) = 0;
};

class PackageManager {
public:
    virtual ~PackageManager() = default;

    virtual bool HasLaunchIntentForPackage(const std::string& bundleId) = 0;
    // The store that this game came from; empty if there is none.
    virtual std::string InstallerPackageName() = 0;
};

}  // namespace Velmora::CrossPromo
