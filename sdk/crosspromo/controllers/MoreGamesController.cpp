/*
 * Shows a web page of other games and reports what the player does on it. ShowMoreGames fetches
 * the page into a local file and OpenPage hands that file to the native web view; from then on the
 * view reports back through the static HandleAdEvent, which finds the running controller by way of
 * Current. isDisplaying_ is set from the start of the download and isPageOpen_ from a successful
 * "shown" event, and both are cleared on failure and on closing. An ad must have been taken from
 * GetAdForPlacement before the page is shown, because its id goes to the view.
 */
#include "sdk/crosspromo/controllers/MoreGamesController.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/platform/Plugin.h"
#include "sdk/crosspromo/platform/WebEventData.h"
#include "sdk/crosspromo/tracking/ClickTargets.h"
#include "sdk/foundation/assets/IAssetsService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"

using engine::Task;

namespace Velmora::CrossPromo {
namespace {

constexpr const char* LogPreamble = "[MoreGamesController] ";
constexpr int kDownloadSeconds = 5;

// The native listener is a plain function with no object bound to it, so it reaches the controller
// through this reference.
engine::Static<engine::Ref<MoreGamesController>> controller;

}  // namespace

engine::Ref<MoreGamesController> MoreGamesController::Current() {
    return *controller;
}

void MoreGamesController::Initialize() {
    controller = this;
}

// Events that arrive after this find no controller, and HandleAdEvent drops them.
void MoreGamesController::Deinitialize() {
    isPageOpen_ = false;
    controller = nullptr;
}

// Both arguments are checked before either is stored, so a bad call leaves the earlier data whole.
// The map is shared with the caller, not copied. A stored address is what makes IsAvailable true.
void MoreGamesController::SetMoreGamesData(const std::string& contentUrl, std::shared_ptr<AdInfoMap> adInfos) {
    if (!adInfos) return Log::ErrorFormat("{0} Null click dictionary received.", LogPreamble);
    if (contentUrl.empty()) return Log::ErrorFormat("{0} Empty content url!", LogPreamble);
    contentUrl_ = contentUrl;
    adInfos_ = std::move(adInfos);
}

std::shared_ptr<IAd> MoreGamesController::GetAdForPlacement(const std::string&) {
    if (!IsAvailable()) return nullptr;
    // Repeated calls return the same ad until OnHidden forgets it or a holder destroys it; the
    // next call then makes one with a new id.
    if (!currentAd_ || currentAd_->IsDestroyed()) currentAd_ = std::make_shared<MoreGames>(engine::Random::Guid());
    return currentAd_;
}

Task<> MoreGamesController::ShowMoreGames() {
    // The flag is tested and set in one step, so a second call during the download or the display
    // ends here and leaves the first undisturbed. Each path below that fails to open the page has
    // to clear it again.
    if (std::exchange(isDisplaying_, true)) {
        co_return Log::WarningFormat(
            "{0} The More Games ad is already being displayed. Calling {1} method while it is displayed won't do "
            "anything.",
            LogPreamble, "ShowMoreGames");
    }
    // IsDownloaded looks at this path, so it must not keep answering for the previous page.
    hostHtmlLocalPath_.clear();
    const Task<std::string> download = DownloadPage();
    // The delay only ends the wait and doesn't cancel the download. A result that comes later is
    // not read by this call.
    if (!download.IsDone()) co_await engine::WhenAny(download, engine::Delay(std::chrono::seconds(kDownloadSeconds)));
    // This covers both an error and a timeout; IsDone tells them apart.
    if (!download.IsSucceeded()) {
        if (download.IsDone()) {
            Log::ErrorFormat("{0} Download error: {1}", LogPreamble, download.ErrorMessage());
        } else {
            Log::WarningFormat("{0} Download timed out after {1}s", LogPreamble, kDownloadSeconds);
        }
        co_return FailShow();
    }

    hostHtmlLocalPath_ = download.Result();
    try {
        // OpenPage throws if no ad was requested. Without the reset below, each later call would
        // be turned away as already displaying. The exception still goes on to whoever awaits this
        // task.
        OpenPage();
    } catch (...) {
        isDisplaying_ = false;
        throw;
    }
}

Task<std::string> MoreGamesController::DownloadPage() {
    const engine::CompletionSource<std::string> path;
    if (const auto assets = Core::GetService<Assets::IAssetsService>()) {
        assets->DownloadTemporaryResource(
            engine::Replace(contentUrl_, "http://", "https://"), 1, {},
            [path](const auto& request) { path.SetResult(request.DestinationPath()); },
            [path](const auto& request) {
                path.SetError(Exception(
                    engine::Format("Download failed: {0} (HTTP {1})", request.Error(), request.StatusCode())));
            });
    }
    return path.GetTask();
}

// Opening the page doesn't mark it as open; the "shown" event does that through OnShown.
void MoreGamesController::OpenPage() const {
    if (!currentAd_) throw InvalidOperationException("No more-games ad has been requested.");
    // The page receives a JSON object with a single entry, whose value is the list from
    // CheckLocalFilter, for example "a, b".
    const std::string content =
        Json::SerializeToString(OrderedMap<std::string, std::string>{{WhitelistKey, CheckLocalFilter()}});
    Log::InfoFormat("{0} Opening MoreGames, about to Call native, path={1}.", LogPreamble, hostHtmlLocalPath_);
    Log::InfoFormat("{0} Transfer content {1}.", LogPreamble, content);

    auto& webViews = PlatformBridge<WebViewPlugin>();
    webViews.Show(AdUnit::MoreGames, currentAd_->Uid(), hostHtmlLocalPath_, content);
    webViews.SetAdEventListener(AdUnit::MoreGames, AndroidCallbackHandler(&HandleAdEvent));
}

// A game goes on the list when the service refuses to show an ad for it. With x, y and z in the
// map and only y allowed, the result is "x, z"; if all are allowed, it is empty.
std::string MoreGamesController::CheckLocalFilter() const {
    std::vector<std::string> installed;
    for (const auto& [id, info] : *adInfos_) {
        if (!CrossPromoService::Require()->CanShowAd(GetArgsFromString(id))) installed.push_back(id);
    }
    return engine::Join(", ", installed);
}

void MoreGamesController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    const engine::Ref<MoreGamesController> self = Current();
    if (!self) return;
    Log::InfoFormat("{0} More Games callback eventId:{1} data:{2}  adId:{3}.", LogPreamble, eventId, data, adId);
    if (eventId == "click") return self->OnClick(data);
    if (eventId == "hidden") return self->OnHidden();
    if (eventId == "impression") return self->OnImpression(data);
    if (eventId != "shown")
        return Log::ErrorFormat("{0} Unrecognized ad event {1} for ad with id {2} and data: {3}.", LogPreamble, eventId,
                                adId, data);
    // The test is whether the text parses, not whether it is true: "false" still reaches OnShown,
    // which treats it as a failed show.
    if (const auto success = engine::TryParseBool(engine::Trim(data))) return self->OnShown(*success);
    Log::ErrorFormat("{0} Shown error parsing parameter {1}.", LogPreamble, data);
}

void MoreGamesController::OnShown(bool success) {
    Log::InfoFormat("{0} More Games shown with result of {1}.", LogPreamble, success);
    if (!success) return FailShow();
    // The local copy keeps the ad alive during the call, even if a listener causes currentAd_ to
    // be replaced.
    if (const auto ad = currentAd_) ad->InvokeShown();
    isPageOpen_ = true;
}

// The flags are cleared before the ad is told, so a listener may call ShowMoreGames again at once.
// Unlike OnHidden, this keeps currentAd_, and a retry can use the same ad.
void MoreGamesController::FailShow() {
    isDisplaying_ = isPageOpen_ = false;
    if (const auto ad = currentAd_) ad->InvokeShowFailed();
}

// The ad is forgotten first: a listener that asks for the next one must not be given this one again.
void MoreGamesController::OnHidden() {
    isDisplaying_ = isPageOpen_ = false;
    Log::InfoFormat("{0} OnHidden isTemporaryHide={1}.", LogPreamble, false);
    if (const auto ad = std::exchange(currentAd_, nullptr)) {
        // Listeners hear of the closing before the ad is destroyed. The local pointer keeps it
        // alive until both calls are done.
        ad->InvokeHidden();
        ad->Destroy();
    }
}

void MoreGamesController::OnClick(const std::string& data) {
    Log::InfoFormat("{0} Registered click {1}.", LogPreamble, data);
    const auto click = ReadEventData<MoreGamesClickCallbackData>(data);
    if (!click) return Log::ErrorFormat("{0} error deserializing callback data {1}.", LogPreamble, data);
    // This is not awaited, so the ad's own Click may run while the click target is still at work.
    HandleClick(click->platformId);
    if (const auto ad = currentAd_) ad->Click();
}

// The id is taken by value because the coroutine can outlive the event data it came from.
// SetClickTarget must have been called before the first click.
Task<> MoreGamesController::HandleClick(std::string productId) {
    if (!adInfos_->contains(productId))
        co_return Log::ErrorFormat("{0} Could not find click target for {1}.", LogPreamble, productId);
    const AdInfoPtr info = (*adInfos_)[productId];
    try {
        // Asked again at the click, since the game may have been installed or removed after the
        // data was set.
        info->IsInstalled = !CrossPromoService::Require()->CanShowAd(GetArgsFromString(productId));
        Log::InfoFormat("{0} Will await HandleClick {1}.", LogPreamble, productId);
        // A false result leaves an earlier AlreadyClicked as it was.
        if (co_await clickTarget_->ExecuteClick(AdUnit::MoreGames, info)) info->AlreadyClicked = true;
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Exception of type {1} message {2} when calling HandleClickTracking for product {3}.",
                         LogPreamble, engine::TypeName(typeid(error)), error, productId);
    }
}

void MoreGamesController::OnImpression(const std::string& data) {
    Log::InfoFormat("{0} Registered impression {1}.", LogPreamble, data);
    const auto impression = ReadEventData<MoreGamesImpressionCallbackData>(data);
    if (!impression)
        return Log::ErrorFormat("{0} Encountered error deserializing callback data {1}.", LogPreamble, data);
    const std::vector<std::string>& ids = impression->platformIds;
    // Calling front() on an empty list is undefined, hence the check.
    Log::InfoFormat("{0} Impression data count = {1} first item {2}.", LogPreamble, ids.size(),
                    ids.empty() ? "" : ids.front());
    for (const std::string& id : ids) HandleImpression(id);
}

void MoreGamesController::HandleImpression(const std::string& productId) {
    if (!adInfos_->contains(productId))
        return Log::ErrorFormat("{0} Could not find analytics data for {1}.", LogPreamble, productId);
    const AdInfoPtr info = (*adInfos_)[productId];
    // The page may report a game more than once, but each info object is counted once. New data
    // with fresh objects starts the count anew.
    if (info->AlreadyImpressed) return;
    try {
        CrossPromoService::Require()->ExecuteImpression(info, info->Impressions(), false);
        // Set only after the call has succeeded, so an impression that threw is tried again at the
        // next report.
        info->AlreadyImpressed = true;
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Exception of type {1} message {2} when calling HandleImpressionTracking {3}.",
                         LogPreamble, engine::TypeName(typeid(error)), error, productId);
    }
}

}  // namespace Velmora::CrossPromo
