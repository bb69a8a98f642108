/*
 * Makes the ads of each unit from queued creatives and passes web view events on to them.
 * GetAdForPlacement takes the next ready creative, or returns null, and wraps it in an ad.
 * Banners, icons and fullscreen ads are also kept by a new id, under which later events find them.
 * HandleAdEvent picks the running controller by ad unit, so Initialize must come before the first
 * event.
 */
#include "sdk/crosspromo/controllers/AdUnitControllers.h"

#include <filesystem>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"
#include "sdk/crosspromo/platform/WebEventData.h"
#include "sdk/crosspromo/units/EmbeddedSquare.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo {
namespace {

// HandleAdEvent is static and has no controller of its own, so it finds one here. There is room
// for one per ad unit: a second Initialize replaces the first.
engine::Static<std::map<AdUnit, engine::Ref<WebViewAdController>>> running;

// Text that does not parse as a boolean counts as false, so a garbled result neither confirms a
// showing nor grants a reward.
bool IsTrue(const std::string& data) {
    return engine::TryParseBool(engine::Trim(data)).value_or(false);
}

bool IsVideo(const std::string& url) {
    return std::filesystem::path(url).extension() == ".mp4";
}

// Tells whether anything of the entry is left.
bool DropVideos(WaterfallEntry& entry) {
    // An entry with a list of contents loses just its videos and survives if one content is left.
    // An entry without a list stands or falls as a whole.
    if (entry.contents) {
        std::erase_if(*entry.contents, [](const Content& content) {
            return content.VideoAsset && IsVideo(content.VideoAsset->RemoteUri);
        });
        return !entry.contents->empty();
    }
    return !entry.contentAssetsUrl || !IsVideo((*entry.contentAssetsUrl)[Content::VideoAssetKey]);
}

}  // namespace

std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
    const AdDataPtr creative = NextCreative(placement);
    if (!creative) return nullptr;
    LogCreated("embedded square", *creative);
    return std::make_shared<EmbeddedSquare>(creative->localContentAssetUrl(),
                                            DisplayedAdInfo::FromAdData(creative, placement));
}

std::shared_ptr<IAd> InteractiveIconsController::GetAdForPlacement(const std::string& placement) {
    const AdDataPtr first = NextCreative(placement);
    if (!first) return nullptr;

    // The first candidate may never come round again, since advancing turns it to a content that is not yet here.
    AdDataPtr candidate = first;
    // NextCreative found a creative, so the queue exists and needs no check. Say A and B have
    // icons and C does not: the first two turns advance past A and B, and the third makes C's
    // icon.
    for (int left = QueueFor(placement)->Size(); left > 0; --left) {
        if (!HasIconOf(*candidate)) return CreateIcon(candidate, placement);
        AdvanceQueue(placement);
        candidate = NextCreative(placement);
        // Stops when nothing is ready or the first game comes up again, as the rest would then be
        // repeats.
        if (!candidate || candidate->internalIdentifier == first->internalIdentifier) break;
    }
    return nullptr;
}

bool InteractiveIconsController::HasIconOf(const AdData& creative) const {
    // Looks through the icons of all placements, so a game with an icon in one place gets no
    // second one in another.
    return std::ranges::any_of(icons_, [&](const auto& entry) {
        return entry.second->DisplayedAdInfo()->PromotedAppId() == creative.internalIdentifier;
    });
}

std::shared_ptr<IAd> InteractiveIconsController::CreateIcon(const AdDataPtr& creative, const std::string& placement) {
    const std::string id = engine::Random::Guid();
    // The picture and the ad information are taken before the queue advances, since advancing can
    // turn the creative to another content.
    const std::string picture = creative->localContentAssetUrl();
    const auto icon = std::make_shared<InteractiveIcons::InteractiveIcon>(
        id, picture, DisplayedAdInfo::FromAdData(creative, placement), this);
    icons_[id] = icon;
    Log::InfoFormat("[CP] Add icon id to icons. Id: {0} Uri: {1}.", id, picture);
    // Moves on at once, so the next request starts from what follows this game.
    AdvanceQueue(placement);
    LogCreated("interactive icon", *creative);
    return icon;
}

void InteractiveIconsController::OnAdUnloaded(const std::string& adId) {
    Log::InfoFormat("[CP] Icon with id {0} has been unloaded.", adId);
    // Drops the controller's share of the icon and makes its game eligible for a new one.
    icons_.erase(adId);
}

void WebViewAdController::Initialize() {
    (*running)[SupportedAdUnit()] = this;
}

void WebViewAdController::Deinitialize() {
    // Events that arrive after this find no controller and are logged and dropped.
    running->erase(SupportedAdUnit());
}

void WebViewAdController::HandleAdEvent(AdUnit adUnit, const std::string& adId, const std::string& eventId,
                                        const std::string& data) {
    // Indexing adds an empty entry for a unit that is not running, and the check below catches it.
    const engine::Ref<WebViewAdController> controller = (*running)[adUnit];
    if (!controller) return Log::ErrorFormat("[CP] {0} event received, but the controller is not set!", adUnit);
    if (controller->OnAdEvent(adId, eventId, data)) return;
    Log::ErrorFormat("[CP] Unrecognized ad event {0} for {1} with id {2} and data: {3}.", eventId,
                     LowerCaseName(adUnit), adId, data);
}

void BannerController::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
    std::vector<WaterfallEntry> pictures;
    for (WaterfallEntry& entry : entries) {
        // The videos must be taken out before the entry is moved, because a moved-from entry can
        // no longer be judged.
        if (DropVideos(entry)) pictures.push_back(std::move(entry));
    }
    AdUnitControllerBase::SetWaterfallsData(std::move(pictures));
}

std::shared_ptr<IAd> BannerController::GetAdForPlacement(const std::string& placement) {
    const AdDataPtr creative = NextCreative(placement);
    if (!creative) return nullptr;
    const std::string id = engine::Random::Guid();
    Log::InfoFormat("[CP] Add banner id to banners. Id: {0}.", id);
    LogCreated("banner", *creative);
    // The map keeps a share of the banner until its unloaded event, so events can reach it even if
    // the caller lets go.
    return banners_[id] = std::make_shared<Banner>(id, DisplayedAdInfo::FromAdData(creative, placement));
}

bool BannerController::OnAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    constexpr const char* kUnmatched = "[CP] Couldn't match banner on {0} event! Id: {1}.";
    Log::InfoFormat("[CP] Native callback from banner ad. adId: {0}, eventId: {1}, data: {2}.", adId, eventId, data);
    // Checking first keeps an unknown id from adding an empty entry. The local share keeps the
    // banner alive if its handler leads to its removal from the map.
    const std::shared_ptr<Banner> banner = banners_.contains(adId) ? banners_[adId] : nullptr;

    if (eventId == "shown") {
        banner ? banner->OnBannerExecuted(IsTrue(data)) : Log::ErrorFormat(kUnmatched, "shown", adId);
    } else if (eventId == "click") {
        banner ? banner->Click() : Log::ErrorFormat(kUnmatched, "click", adId);
    } else if (eventId == "hidden") {
        Log::InfoFormat("[CP] Banner with id {0} hidden.", adId);
    } else if (eventId == "override") {
        Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
        // The entry stays in the map here. Its removal is left to the unloaded event.
        banner ? banner->DestroyInternal() : Log::WarningFormat(kUnmatched, "overriden", adId);
    } else if (eventId == "unloaded") {
        Log::InfoFormat("[CP] Remove banner from banners. Id: {0}.", adId);
        if (banners_.erase(adId) == 0) Log::WarningFormat(kUnmatched, "unload", adId);
    } else {
        // False means an unknown event name. A known event for an unknown banner is logged above
        // and still counts as handled.
        return false;
    }
    return true;
}

void FullscreenAdController::Deinitialize() {
    WebViewAdController::Deinitialize();
    // Once the controller is unregistered, no hidden event can reach it to clear the flag.
    isDisplaying_ = false;
}

std::shared_ptr<IAd> FullscreenAdController::GetAdForPlacement(const std::string& placement) {
    const AdDataPtr creative = NextCreative(placement);
    if (!creative) return nullptr;
    const std::string id = engine::Random::Guid();
    LogCreated(LowerCaseName(SupportedAdUnit()), *creative);
    // The ad and the map share one id, which is how the view's events find the ad. It stays in the
    // map until its hidden event.
    return activeAds_[id] = CreateAd(id, DisplayedAdInfo::FromAdData(creative, placement));
}

bool FullscreenAdController::OnAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    if (eventId == "shown") {
        OnAdExecuted(adId, IsTrue(data));
    } else if (eventId == "click") {
        OnAdClicked(adId, data);
    } else if (eventId == "impression") {
        OnAdImpress(adId, data);
    } else if (eventId == "hidden") {
        OnAdHidden(adId, IsTrue(data));
    } else {
        return false;
    }
    return true;
}

// Events may come in after the ad has been removed, so a missing ad is a warning and callers do
// nothing with null.
std::shared_ptr<FullscreenAd> FullscreenAdController::FindAd(const std::string& adId, std::string_view event) const {
    if (const auto found = activeAds_.find(adId); found != activeAds_.end()) return found->second;
    Log::WarningFormat("Received {0} event for {1} which is no longer available.", event,
                       LowerCaseName(SupportedAdUnit()));
    return nullptr;
}

void FullscreenAdController::OnAdExecuted(const std::string& adId, bool success) {
    const auto ad = FindAd(adId, "an 'executed'");
    if (!ad) return;
    ad->OnAdExecuted(success);
    isDisplaying_ = true;
}

void FullscreenAdController::OnAdClicked(const std::string& adId, const std::string& rawData) {
    const auto ad = FindAd(adId, "a 'clicked'");
    if (!ad) return;
    // Without details the click belongs to the ad as a whole. Other data names the game that was
    // clicked, and data that cannot be read is dropped.
    if (rawData.empty() || rawData == "click") return ad->Click();
    if (const auto game = ReadEventData<WebEventData>(rawData)) ad->Click(game->platformId, game->links);
}

void FullscreenAdController::OnAdImpress(const std::string& adId, const std::string& rawData) {
    const auto games = ReadEventData<WebAppImpressEvent>(rawData);
    const auto ad = FindAd(adId, "a 'impress'");
    if (!games || !ad) return;
    // One event can report several games, and each gets an impression with its own id and links.
    for (const WebEventData& game : games->data) ad->Impress(game.platformId, game.links);
}

void FullscreenAdController::OnAdHidden(const std::string& adId, bool grantReward) {
    if (const auto ad = FindAd(adId, "a 'hidden'")) {
        // The ad gets its result before it leaves the map. The local share keeps it alive through
        // both steps.
        ad->HideWithResult(grantReward);
        activeAds_.erase(adId);
        isDisplaying_ = false;
    }
    // Runs even if the ad was not found, so a late event still gets the next downloads going.
    QueueNextDownloads();
}

std::shared_ptr<IAd> RewardedController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable()) return nullptr;
    // Looked up here just to tell a missing queue from one with nothing ready. The base class does
    // the lookup again when it makes the ad.
    const AdQueue* queue = QueueFor(placement);
    if (!queue) {
        Log::InfoFormat("[CP] No waterfall queue for {0}.", placement);
        return nullptr;
    }
    Log::InfoFormat("[CP] Queue size for {0} is {1}.", placement, queue->Size());
    std::shared_ptr<IAd> ad = FullscreenAdController::GetAdForPlacement(placement);
    if (!ad) Log::InfoFormat("[CP] GetNextReadyQueueElement returned null, placement = {0}.", placement);
    return ad;
}

}  // namespace Velmora::CrossPromo
