/*
 * Declares the desktop's implementations of three cross-promotion interfaces: web views, the store
 * and the package manager. The web view class is the one with state: callback handlers by ad unit,
 * and the banner with its ad id. The store and package manager classes declare no fields, so their
 * objects carry nothing from one call to the next. Each class has a Describe for the engine's type
 * builder.
 */
#pragma once

#include <map>

#include "desktop/crosspromo/WebPageView.h"
#include "sdk/crosspromo/platform/Plugin.h"

namespace engine {
class TypeRegistry;
}

namespace desktop {

void RegisterCrossPromoStandIns(engine::TypeRegistry& registry);

// The phone's web views: it reads the downloaded page, and has the engine draw it.
class WebViewStandIn final : public Velmora::CrossPromo::WebViewPlugin, public engine::Object {
public:
    using AdUnit = Velmora::CrossPromo::AdUnit;
    static void Describe(engine::TypeBuilder<WebViewStandIn>& type);

    void SetAdEventListener(AdUnit view, Velmora::CrossPromo::AndroidCallbackHandler listener) override;
    void Show(AdUnit view, const std::string& adId, const std::string& hostPath,
              const std::string& contentJson) override;

    void InitializeBanner() override;
    void HideBanner() override;
    void UnloadBanner() override;

private:
    void OpenPage(AdUnit view, const std::string& adId, const WebPage& page);
    void ReplaceBanner(const std::string& adId);
    // Tells whether one was on screen.
    bool CloseBanner();
    void Report(AdUnit view, const std::string& adId, std::string eventId, std::string data = {});

    // Keyed by ad unit, so a unit has at most one handler here, and a unit without an entry has
    // none to be told of its events.
    std::map<AdUnit, Velmora::CrossPromo::AndroidCallbackHandler> listeners_;
    std::string bannerId_;
    // Only the banner is held here. A full-screen page is found through WebPageView::Current.
    engine::Ref<WebPageView> banner_;
};

// Store pages open as links. No game can be launched.
class StoreStandIn final : public Velmora::CrossPromo::StorePlugin {
public:
    static void Describe(engine::TypeBuilder<StoreStandIn>& type);

    void Open(const std::string& vendorBundleId, const std::string& storeLink) override;
    void OpenDeeplinkWithIntent(const std::string& vendorBundleId, const std::string& link, bool overlayMode,
                                const std::string& ownPackage) override;
    void OpenAppDirectly(const std::string& bundleId) override;
};

// Answers from the settings' section "packages".
class PackageManagerStandIn final : public Velmora::CrossPromo::PackageManager {
public:
    static void Describe(engine::TypeBuilder<PackageManagerStandIn>& type);

    bool HasLaunchIntentForPackage(const std::string& bundleId) override;
    std::string InstallerPackageName() override;
};

}  // namespace desktop
