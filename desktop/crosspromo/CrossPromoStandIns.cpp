/*
 * Replaces the phone's plug-ins for cross-promotion: the web view, the store and the package
 * manager. A show reads a page from disk, opens it as a WebPageView and turns its clicks and
 * closing into events for the listener of that ad unit. The banner is tracked by its view and its
 * id separately, because hiding it drops the view but keeps the id. Store calls are recorded, and
 * package queries are answered from the settings.
 */
#include "desktop/crosspromo/CrossPromoStandIns.h"

#include "desktop/services/StandIn.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/os/Files.h"
#include "engine/os/Links.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace desktop {
namespace {

using Velmora::CrossPromo::AdUnit;

// 4 << 20 is 4,194,304. A page of exactly that size is still accepted.
constexpr std::int64_t kLargestPage = 4 << 20;

WebPage ReadPage(const std::string& file, const std::string& contentJson) {
    // Checked before reading, so an oversized file is not loaded. Show catches what this function
    // throws.
    if (Files::Size(file) > kLargestPage) throw std::runtime_error("The page is too large.");
    WebPage page = WebPage::Parse(Files::Read(file), JsonValue::Parse(contentJson));
    if (page.blocks.empty()) throw std::runtime_error("The page has nothing to show.");
    return page;
}

// Click and impression reports share this shape, and the caller picks which list of links goes in.
JsonValue WithLinks(const WebPage::Block& game, const std::vector<std::string>& links) {
    return JsonValue::Object({{"links", JsonValue::ArrayOf(links)}, {"platformId", game.appId}});
}

std::string ClickData(AdUnit view, const WebPage::Block& game) {
    // Other ad units report a game's links with its id. More Games sends a typed message instead:
    // an appId of 42 gives type click and platformId 42, without links.
    if (view != AdUnit::MoreGames) return WithLinks(game, game.clickLinks).ToString();
    return JsonValue::Object({{"type", "click"}, {"platformId", game.appId}}).ToString();
}

// Empty for a page that lists no games.
std::string ImpressionData(AdUnit view, const WebPage& page) {
    // Holds bare ids for More Games and objects with links for the other units, which is why the
    // two are wrapped under different keys below.
    JsonValue games = JsonValue::Array();
    for (const WebPage::Block& block : page.blocks) {
        if (block.kind == WebPage::Kind::Game)
            games.Add(view == AdUnit::MoreGames ? JsonValue(block.appId) : WithLinks(block, block.impressionLinks));
    }
    if (games.Items().empty()) return {};
    if (view != AdUnit::MoreGames) return JsonValue::Object({{"data", games}}).ToString();
    return JsonValue::Object({{"type", "impression"}, {"platformIds", games}}).ToString();
}

}  // namespace

void RegisterCrossPromoStandIns(TypeRegistry& registry) {
    registry.Add<WebViewStandIn, WebPageView, StoreStandIn, PackageManagerStandIn>();
}

void WebViewStandIn::Describe(TypeBuilder<WebViewStandIn>& type) {
    type.Base<WebViewPlugin>();
}

void WebViewStandIn::SetAdEventListener(AdUnit view, Velmora::CrossPromo::AndroidCallbackHandler listener) {
    // A later listener for the same ad unit replaces the earlier one.
    listeners_.insert_or_assign(view, std::move(listener));
}

void WebViewStandIn::Show(AdUnit view, const std::string& adId, const std::string& hostPath,
                          const std::string& contentJson) {
    StandIn::Record(Concat("webView show", Value::Of(view).ToText(), " ", contentJson));
    // Done before the page is read, so the old banner goes even if the new page fails to open.
    if (view == AdUnit::Banner) ReplaceBanner(adId);
    try {
        OpenPage(view, adId, ReadPage(hostPath, contentJson));
    } catch (const std::exception& error) {
        Console::Warning(Concat("Cannot show the page \"", hostPath, "\": ", error.what()));
        // A page that cannot be read still gets an answer, so the game is not left waiting for it.
        Report(view, adId, "shown", "false");
        // Their controllers count a page as on screen until it is hidden, even one that failed.
        if (view == AdUnit::Interstitial || view == AdUnit::Rewarded) Report(view, adId, "hidden", "false");
    }
}

void WebViewStandIn::OpenPage(AdUnit view, const std::string& adId, const WebPage& page) {
    using Form = WebPageView::Form;
    const Form form = view == AdUnit::Banner     ? Form::Banner
                      : view == AdUnit::Rewarded ? Form::Rewarded
                                                 : Form::Fullscreen;
    const Ref<WebPageView> opened = WebPageView::Open(page, form);
    // The handler outlives this call, so the view and the id are captured by copy. The game is
    // null for a click outside any game; More Games ignores such a click, and the other units
    // report it with the plain text "click".
    opened->Clicked.Add(this, [=, this](const WebPage::Block* game) {
        if (game || view != AdUnit::MoreGames) Report(view, adId, "click", game ? ClickData(view, *game) : "click");
    });
    Report(view, adId, "shown", "true");
    // A banner gets no closing handler and sends no impression. Its end is reported by
    // ReplaceBanner, HideBanner or UnloadBanner.
    if (form == Form::Banner) {
        banner_ = opened;
        return;
    }

    opened->Closed.Add(this, [=, this](bool hasClipEnded) {
        // The value says whether a reward was earned, so it is true just for a rewarded page whose
        // clip ran to its end.
        Report(view, adId, "hidden", form == Form::Rewarded && hasClipEnded ? "true" : "false");
    });
    if (std::string games = ImpressionData(view, page); !games.empty())
        Report(view, adId, "impression", std::move(games));
}

void WebViewStandIn::InitializeBanner() {
    StandIn::Record("webView initializeBanner");
}

void WebViewStandIn::ReplaceBanner(const std::string& adId) {
    CloseBanner();
    const std::string replaced = std::exchange(bannerId_, adId);
    // If banner A is on and B is shown, the id becomes B and A is told that it was overridden.
    // Showing A again reports no override.
    if (!replaced.empty() && replaced != adId) Report(AdUnit::Banner, replaced, "override");
}

void WebViewStandIn::HideBanner() {
    // Silent when no banner is open. The id stays, so that a later UnloadBanner can still report
    // it.
    if (CloseBanner()) Report(AdUnit::Banner, bannerId_, "hidden");
}

void WebViewStandIn::UnloadBanner() {
    CloseBanner();
    // Taking the id out as it is reported makes a second unload silent.
    if (!bannerId_.empty()) Report(AdUnit::Banner, std::exchange(bannerId_, {}), "unloaded");
}

bool WebViewStandIn::CloseBanner() {
    // Emptied before Close runs, so whatever closing sets off finds no banner here.
    const Ref<WebPageView> banner = std::exchange(banner_, nullptr);
    if (!banner) return false;
    banner->Close();
    return true;
}

// The listener is looked up only then, since full-screen ads set theirs after the show.
void WebViewStandIn::Report(AdUnit view, const std::string& adId, std::string eventId, std::string data) {
    // The id and the texts are captured by copy, since they are used after the caller has
    // returned.
    StandIn::AnswerLater([=, self = Ref(this)] {
        if (!self || !self->listeners_.contains(view)) return;
        // A copy, because the listener may set a new one for the same unit while it runs, which
        // would overwrite the entry in the map.
        const auto listener = self->listeners_.at(view);
        listener.OnAdEventReceived(adId, eventId, data);
    });
}

void StoreStandIn::Describe(TypeBuilder<StoreStandIn>& type) {
    type.Base<StorePlugin>();
}

void StoreStandIn::Open(const std::string& vendorBundleId, const std::string& storeLink) {
    StandIn::Record(Concat("store open ", vendorBundleId, " ", storeLink));
    Links::Open(storeLink);
}

void StoreStandIn::OpenDeeplinkWithIntent(const std::string& vendorBundleId, const std::string& link, bool overlayMode,
                                          const std::string& ownPackage) {
    StandIn::Record(
        Format("store openDeeplinkWithIntent {0} {1} {2} {3}", vendorBundleId, link, overlayMode, ownPackage));
    Links::Open(link);
}

void StoreStandIn::OpenAppDirectly(const std::string& bundleId) {
    // There is no link to open here, so the launch is just recorded and logged.
    StandIn::Record("store openAppDirectly " + bundleId);
    Console::Log("A phone would now launch " + bundleId);
}

void PackageManagerStandIn::Describe(TypeBuilder<PackageManagerStandIn>& type) {
    type.Base<PackageManager>();
}

bool PackageManagerStandIn::HasLaunchIntentForPackage(const std::string& bundleId) {
    // Wrapped as a JSON value to compare with the list's entries, so the whole id has to match. An
    // empty list gives false.
    return std::ranges::count(StandIn::Settings("packages")["installed"].Items(), JsonValue(bundleId)) > 0;
}

std::string PackageManagerStandIn::InstallerPackageName() {
    return StandIn::Settings("packages")["installer"].AsString();
}

}  // namespace desktop
