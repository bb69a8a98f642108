/*
 * Follows a click from its tracking addresses to a web page, a store or an installed game. A
 * target fires the addresses one by one, walks their redirects by hand, and may come upon a store
 * page on the way. The Android target prefers such a page to the ad's own store address, while the
 * web target only opens the web page. Addresses that got no answer are cached, and sent again once
 * some request is answered. The Click event is raised along the way for each click that is
 * executed.
 */
#include "sdk/crosspromo/tracking/ClickTargets.h"

#include "engine/core/Strings.h"
#include "engine/os/Links.h"
#include "sdk/crosspromo/platform/AndroidStore.h"
#include "sdk/foundation/logging/Log.h"

using engine::Http;
using engine::Links;
using engine::Task;

namespace Velmora::CrossPromo {
namespace {

constexpr int kMostRedirects = 10;

// A status outside the table is given as its number, so 418 becomes "418".
std::string StatusName(int status) {
    constexpr std::pair<int, const char*> kNames[] = {
        {200, "OK"},           {204, "NoContent"},         {301, "MovedPermanently"},  {302, "Found"},
        {303, "SeeOther"},     {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
        {401, "Unauthorized"}, {403, "Forbidden"},         {404, "NotFound"},          {500, "InternalServerError"},
        {502, "BadGateway"},   {503, "ServiceUnavailable"}};
    const auto found = std::ranges::find(kNames, status, &std::pair<int, const char*>::first);
    return found == std::end(kNames) ? engine::ToText(status) : found->second;
}

// Where an answer sends the click on to, if anywhere.
std::optional<std::string> RedirectOf(const std::string& url, const engine::HttpResponse& response) {
    // Only 301 and 302 with a non-blank Location count as redirects. A relative Location is
    // resolved against the address that answered.
    const std::string location = response.headers.Find("Location").value_or("");
    if ((response.status != 301 && response.status != 302) || engine::IsBlank(location)) return std::nullopt;
    return Http::Resolve(url, location);
}

// An ad that was clicked before yields no addresses, so Track() sends nothing and finds no store
// page; the click still opens something.
Urls UnsentClicks(const IAdInfo& adInfo) {
    return adInfo.AlreadyClicked ? Urls() : adInfo.Clicks();
}

}  // namespace

// Raises the event and reports the click as handled. It opens nothing itself, which is left to the
// subclasses.
Task<bool> ClickTarget::ExecuteClick(AdUnit, AdInfoPtr adInfo) {
    (*Click)(*adInfo);
    co_return true;
}

Task<bool> ClickTarget::ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string, Urls) {
    return ClickTarget::ExecuteClick(adUnit, adInfo);
}

// Takes the list by value, because the coroutine goes on after the caller's own list may be gone.
Task<std::string> ClickTarget::Track(Urls urls) {
    std::string storeUrl;
    for (const std::string& url : urls) {
        const std::string found = co_await HandleRedirectClickEvent(url);
        // Later addresses are still fired for tracking once a store page is known. If three of
        // them give "", A and B, the result is A.
        if (storeUrl.empty()) storeUrl = found;
    }
    co_return storeUrl;
}

Task<std::string> ClickTarget::HandleRedirectClickEvent(std::string url) {
    for (int redirects = 0;; ++redirects) {
        // Automatic redirects are off so that each target can be compared with a store address
        // before it is requested.
        const auto response =
            co_await Http::Send({.url = url, .timeout = NetworkHandler::kTimeout, .followRedirects = false});
        if (!WasAnswered(response)) {
            // By now url may be a later hop; that hop is what is cached, not the address the chain
            // began with.
            CacheForLater(url, response.errorText);
            co_return "";
        }
        // An answer of any status shows that the network works, so the backlog gets its chance. It
        // is not awaited, and this click does not depend on it.
        FireCachedRequests();

        // The counter starts at 0, so ten redirects are followed and one address causes at most
        // eleven requests. A redirect in the eleventh answer is treated as a final answer.
        if (const auto next = RedirectOf(url, response); next && redirects < kMostRedirects) {
            // The store page is returned without being requested; opening it is up to the caller.
            if (MatchStoreUrl(*next)) co_return *next;
            url = *next;
            continue;
        }
        if (response.status == 200) {
            Log::InfoFormat("[CP] Click tracking succeeded with response code {0}. Url: {1}",
                            StatusName(response.status), url);
        } else {
            Log::WarningFormat("[CP] Click tracking failed with response code {0}. Url: {1}",
                               StatusName(response.status), url);
        }
        // Whatever the status, the chain ended without a store page, and Track() skips the empty
        // text.
        co_return "";
    }
}

void ClickTarget::CacheForLater(const std::string& url, const std::string& reason) {
    Log::InfoFormat(
        "[CP] Exception on httpClient.SendAsync in click tracking is likely caused by connectivity issues. Exception: "
        "{0}",
        reason);
    Log::InfoFormat("[CP] Cached a click tracking link: {0}", url);
    cachedRequests_.AddRequest(url);
}

Task<> ClickTarget::FireCachedRequests() {
    // Lets one loop at a time empty the cache. The loop asks for the next address after each
    // request, so it also picks up those cached meanwhile.
    if (std::exchange(isCacheRunning_, true)) co_return;
    while (const auto url = cachedRequests_.ConsumeRequest()) co_await Http::Get(*url);
    isCacheRunning_ = false;
}

Task<bool> ClickTargetWeb::ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) {
    // The result is dropped, because this target matches no store address; waiting merely ensures
    // that tracking is done before the page opens.
    co_await Track(UnsentClicks(*adInfo));
    if (!adInfo->WebUrl().empty()) Links::Open(adInfo->WebUrl());
    co_return co_await ClickTarget::ExecuteClick(adUnit, adInfo);
}

namespace Android {

Task<bool> ClickTargetAndroid::ExecuteClick(AdUnit, AdInfoPtr adInfo) {
    // The opener tries the ways in order and stops at the first that applies: deep link, direct
    // link, store page found by tracking, the ad's store address. Only without all of these does
    // it matter whether the game is installed: if so it is started, otherwise its store page is
    // opened.
    return TrackAndOpen(adInfo, UnsentClicks(*adInfo), [adInfo](const std::string& redirectStoreUrl) {
        if (!adInfo->Deeplink().empty()) return Links::Open(adInfo->Deeplink());
        if (!adInfo->DirectClickLink().empty()) return Links::Open(adInfo->DirectClickLink());
        if (!redirectStoreUrl.empty())
            return AndroidStore::OpenStore(adInfo->VendorBundleId(), redirectStoreUrl, false);
        if (!adInfo->StoreUrl().empty()) return Links::Open(adInfo->StoreUrl());
        if (!adInfo->IsInstalled) return AndroidStore::OpenStore(*adInfo);
        AndroidStore::OpenAppDirectly(adInfo->BundleId());
    });
}

Task<bool> ClickTargetAndroid::ExecuteClick(AdUnit, AdInfoPtr adInfo, std::string appId, Urls trackingEndpoints) {
    // Fires the caller's addresses for the chosen game, whether or not the ad was clicked before.
    // Without a store page from tracking, the store is opened for appId.
    return TrackAndOpen(adInfo, trackingEndpoints, [adInfo, appId](const std::string& redirectStoreUrl) {
        if (!redirectStoreUrl.empty())
            return AndroidStore::OpenStore(adInfo->VendorBundleId(), redirectStoreUrl, false);
        AndroidStore::OpenStore(appId, adInfo->VendorBundleId(), adInfo->UtmSource());
    });
}

// Raises Click, waits for tracking, then opens. An exception in any of these steps is logged and
// turned into false, which tells the service that the click was not handled.
Task<bool> ClickTargetAndroid::TrackAndOpen(AdInfoPtr adInfo, Urls urls, Opener open) {
    try {
        (*Click)(*adInfo);
        open(co_await Track(urls));
        co_return true;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Could not execute target on Android due to exception: {0}", error);
        co_return false;
    }
}

bool ClickTargetAndroid::MatchStoreUrl(const std::string& url) const {
    // The text may stand anywhere in the address, so neither the scheme before it nor the query
    // after it matters.
    return engine::Contains(url, engine::Concat(AndroidStore::kGooglePlayHost, "/store"));
}

}  // namespace Android

}  // namespace Velmora::CrossPromo
