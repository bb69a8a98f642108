/*
 * Runs cross-promotion: it hands out ads from per-unit controllers and passes clicks and
 * impressions to prioritised targets. Initialize creates the filter and the waterfall source, then
 * starts the targets and the controllers; PrepareQueues starts the source and the refresh loop.
 * From then on the source reaches the controllers through a callback, and GetAd asks them for a
 * placement, swapped for the offline one without a connection. configNode_ and the two flags tell
 * which stage has been reached. Clicks and impressions work on copies of the target lists, since
 * Deinitialize may empty the lists while they wait.
 */
#include "sdk/crosspromo/CrossPromoService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/crosspromo/controllers/AdUnitControllers.h"
#include "sdk/crosspromo/controllers/MoreGamesController.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"
#include "sdk/crosspromo/tracking/ClickTargets.h"
#include "sdk/crosspromo/tracking/ImpressionTargets.h"
#include "sdk/crosspromo/units/EmbeddedSquare.h"
#include "sdk/foundation/assets/IAssetsService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/host/Platform.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"

using engine::Task;

namespace Velmora::CrossPromo {
namespace {

// Sorts the targets with the highest priority first and initialises them in that order. The sort
// is stable, so equal priorities keep the order in which reflection delivered them.
template <class Target>
std::vector<std::shared_ptr<Target>> CreateByPriority() {
    auto targets = ReflectionUtility::CreateInheritingInstances<Target>();
    std::ranges::stable_sort(targets, std::greater(), &Target::Priority);
    for (const auto& target : targets) target->Initialize();
    return targets;
}

std::string ServedPlacement(const std::string& requested) {
    const bool isOffline = NetworkHandler::Offline() || NetworkHandler::IsNetworkNotReachable();
    return isOffline ? CrossPromoConfigNode::OfflineQueueName : requested;
}

}  // namespace

void CrossPromoService::Describe(engine::TypeBuilder<CrossPromoService>& type) {
    type.Base<ICoreService>()
        .Attribute(RequiredServices<Assets::IAssetsService>())
        .Attribute(InitializeAfterServices<Privacy::IConsentService, Privacy::IAdvertisingIdService,
                                           Metadata::IApplicationMetadataService>());
}

std::shared_ptr<CrossPromoService> CrossPromoService::Require() {
    if (auto service = Core::GetService<CrossPromoService>()) return service;
    throw InvalidOperationException("There is no cross-promotion service.");
}

// moreGamesController_ is declared ahead of controllers_ and so is built first; the map entry then
// shares that same object. With the members declared the other way round, the map would copy a
// pointer not yet constructed.
CrossPromoService::CrossPromoService()
    : moreGamesController_(std::make_shared<MoreGamesController>()),
      controllers_{
          {AdUnit::EmbeddedSquare, std::make_shared<EmbeddedSquareController>()},
          {AdUnit::Banner, std::make_shared<BannerController>()},
          {AdUnit::Interstitial, std::make_shared<InterstitialController>()},
          {AdUnit::Rewarded, std::make_shared<RewardedController>()},
          {AdUnit::MoreGames, moreGamesController_},
          {AdUnit::InteractiveIcon, std::make_shared<InteractiveIconsController>()},
      } {}

// The order matters: StartTargets needs the filter and throws without a click target, which is
// what lets front() be taken here, and the More Games controller gets its target before it is
// initialised. An early return leaves isInitialized_ false, so PrepareQueues does nothing.
void CrossPromoService::Initialize() {
    configNode_ = CrossPromoConfigNode::Current();
    if (!configNode_)
        return Log::ErrorFormat("Config {0} was null. This breaks {1} initialization.", "CrossPromoConfigNode",
                                "CrossPromoService");
    downloads_.MaximumActiveDownloads = configNode_->maximumConcurrentDownloads;
    if (!CreateFilterAndSource()) return;
    StartTargets();
    moreGamesController_->SetClickTarget(clickTargets_.front());
    for (const auto& [unit, controller] : controllers_) controller->Initialize();

    isInitialized_ = true;
    if (!configNode_->prepareQueuesOnInit) return Log::Info("[CP] Initialized without queues.");
    Log::Info("[CP] Initialized.");
    PrepareQueues();
}

// Returns false for a source that is unset, unknown or of the wrong type, which ends
// initialisation with a logged error. A missing filter throws instead.
bool CrossPromoService::CreateFilterAndSource() {
    if (configNode_->waterfallsSource.empty()) {
        Log::Error("Could not initialize Cross-Promotion service. The waterfall source is not set!");
        return false;
    }
    AdFilter = ReflectionUtility::CreateFirstInheritingInstance<IAdFilter>();
    if (!AdFilter) throw InvalidOperationException("Could not find IAdFilter type in cross promotion service.");

    const engine::Type* sourceType = ReflectionUtility::GetType(configNode_->waterfallsSource);
    if (!sourceType || !sourceType->IsA(engine::TypeOf<IWaterfallsSource>())) {
        Log::Error(
            "Could not initialize Cross-Promotion service. The waterfall source instance type is not assignable to "
            "IWaterfallsSource!");
        return false;
    }
    WaterfallsSource = sourceType->Create().Share<IWaterfallsSource>();
    return true;
}

void CrossPromoService::StartTargets() {
    impressionTargets_ = CreateByPriority<IImpressionTarget>();
    AdFilter->Initialize();
    clickTargets_ = CreateByPriority<IClickTarget>();
    if (clickTargets_.empty()) {
        throw InvalidOperationException(
            engine::Format("The platform {0} does not have a proper implementation of IClickTarget!",
                           Platform::CurrentPlatformName()));
    }
}

void CrossPromoService::Deinitialize() {
    // The loop is stopped first so that no refresh reaches a source that is closing.
    refreshLoop_.Stop();
    // Comes before the flag test because the source can exist without a finished start, for
    // example when StartTargets threw after it was created.
    if (WaterfallsSource) WaterfallsSource->Deinitialize();
    if (!isInitialized_) return;

    // The member lists are emptied before their targets are shut down, so a click or impression
    // that begins meanwhile finds none.
    for (const auto& target : std::exchange(impressionTargets_, {})) target->Deinitialize();
    for (const auto& target : std::exchange(clickTargets_, {})) target->Deinitialize();
    for (const auto& [unit, controller] : controllers_) controller->Deinitialize();
    if (AdFilter) AdFilter->Deinitialize();
    downloads_.StopAllDownloads();
    configNode_ = nullptr;
    areQueuesPrepared_ = isInitialized_ = false;
}

void CrossPromoService::PrepareQueues() {
    // Queues are prepared once per start: Deinitialize clears the flag, and the next Initialize
    // creates a new source.
    if (!isInitialized_ || areQueuesPrepared_ || WaterfallsSource->IsInitialized()) return;
    Log::Info("[CP] Queues preparation has been requested...");
    areQueuesPrepared_ = true;

    // The callback holds a Ref rather than a bare pointer and gives null once the service is gone,
    // as the source is shared and may outlive it.
    WaterfallsSource->Initialize(
        [self = engine::Ref(this)](AdUnit unit) { return self ? &self->GetAdUnitController(unit) : nullptr; });
    RequestQueues({configNode_->additionalQueues.begin(), configNode_->additionalQueues.end()});
    if (auto* moreGames = dynamic_cast<IMoreGamesWaterfallSource*>(WaterfallsSource.get())) {
        moreGames->AttachMoreGamesController(moreGamesController_.get());
    } else {
        Log::Info("[CP] current waterfallSource does not support MoreGames.");
    }
    StartWaterfallsRefreshLoop();
}

void CrossPromoService::RequestQueues(const std::set<std::string>& names) {
    for (const std::string& name : names) WaterfallsSource->PrepareQueueByName(name, false);
    WaterfallsSource->PrepareQueueByName(CrossPromoConfigNode::OfflineQueueName, true);
}

void CrossPromoService::StartWaterfallsRefreshLoop() {
    if (refreshLoop_.IsRunning()) return;
    // Hours to seconds: 12 gives 43200, 0.5 gives 1800.
    const float delay = configNode_->waterfallsRefreshDelayHours * 3600;
    if (delay <= 0) return Log::Info("[CP] Waterfall refresh loop is disabled.");
    const auto host = Core::GetService<Engine::IEngineHostService>();
    if (!host) return Log::Warning("[CP] Waterfall refresh loop could not start. Host service is missing.");
    refreshLoop_ = host->StartRoutine(WaterfallsRefreshLoop(this, delay));
}

// Waits first and refreshes afterwards, since PrepareQueues has just made its own request. The
// service is tested again after the wait because it may have gone in the meantime.
engine::Routine CrossPromoService::WaterfallsRefreshLoop(engine::Ref<CrossPromoService> service, float delay) {
    while (service) {
        co_await engine::RealSeconds(delay);
        if (service) service->RefreshWaterfalls();
    }
}

void CrossPromoService::RefreshWaterfalls() {
    if (!areQueuesPrepared_ || !WaterfallsSource) return;
    // The set merges repeated names: with six units on "default" and one extra queue "promo", it
    // holds two. The offline name is removed because RequestQueues adds it itself, and an empty
    // one names no queue.
    std::set<std::string> names(configNode_->additionalQueues.begin(), configNode_->additionalQueues.end());
    for (const AdUnit unit : kAllAdUnits) names.insert(DefaultPlacementOf(unit));
    names.erase(CrossPromoConfigNode::OfflineQueueName);
    names.erase("");
    RequestQueues(names);
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) const {
    if (!controllers_.contains(adUnit)) ThrowUnknownAdUnit(adUnit);
    return *controllers_.at(adUnit);
}

// Empty without a configuration, and IsAdAvailable answers false for an empty placement.
std::string CrossPromoService::DefaultPlacementOf(AdUnit adUnit) const {
    return configNode_ ? configNode_->Of(adUnit).defaultPlacementIdentifier : "";
}

// Compares exact types: a class derived from Banner does not count as a Banner and throws.
AdUnit CrossPromoService::ConvertTypeToAdUnit(const std::type_info& type) {
    if (type == typeid(Banner)) return AdUnit::Banner;
    if (type == typeid(EmbeddedSquare)) return AdUnit::EmbeddedSquare;
    if (type == typeid(Interstitial)) return AdUnit::Interstitial;
    if (type == typeid(Rewarded)) return AdUnit::Rewarded;
    if (type == typeid(MoreGames)) return AdUnit::MoreGames;
    if (type == typeid(InteractiveIcons::InteractiveIcon)) return AdUnit::InteractiveIcon;
    throw ArgumentException(engine::Format("Unsupported ad type: {0}", DottedName(type)));
}

// A unit with nothing at all is answered first, which spares those who poll the look at the network.
bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) {
    IAdUnitController& controller = GetAdUnitController(adUnit);
    return !placement.empty() && controller.IsAvailable() &&
           controller.IsAdAvailableForPlacement(ServedPlacement(placement));
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) {
    return GetAdUnitController(adUnit).GetAdForPlacement(ServedPlacement(placement));
}

bool CrossPromoService::IsAppOffline() const {
    return NetworkHandler::Offline();
}

bool CrossPromoService::IsFullscreenAdCurrentlyDisplayed() const {
    return std::ranges::any_of(kAllAdUnits, [&](AdUnit unit) {
        // Only controllers that implement the full-screen interface count; the cast gives null for
        // the rest.
        const auto* fullscreen = dynamic_cast<const IFullscreenAdController*>(&GetAdUnitController(unit));
        return fullscreen && fullscreen->IsCurrentlyDisplayingFullscreenAd();
    });
}

bool CrossPromoService::CanShowAd(const AdData& adData) const {
    // With ignoreWhitelist set the filter is not asked. Otherwise the one identifier fills both
    // the bundle and the numeric field.
    return adData.ignoreWhitelist ||
           CanShowAd(AdFilterArgs{
               .bundleId = adData.internalIdentifier, .numericId = adData.internalIdentifier, .name = adData.name});
}

Task<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, AdInfoPtr info) {
    return AskClickTargets([=](IClickTarget& target) { return target.ExecuteClick(adUnit, info); });
}

Task<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo adInfo, std::string appId,
                                                Urls eventEndpoints) {
    // The arguments are captured by value because the lambda runs inside a coroutine that may
    // outlive this call.
    return AskClickTargets([=](IClickTarget& target) {
        return target.ExecuteClick(adUnit, adInfo.Copy(), appId, ProcessUrlsOf(adInfo, eventEndpoints));
    });
}

// Targets are asked in order of priority until one returns true; false means that none handled the
// click. A target that throws is logged and the next one is tried.
Task<bool> CrossPromoService::AskClickTargets(std::function<Task<bool>(IClickTarget&)> execute) {
    // The copy keeps the targets alive and the iteration valid if Deinitialize empties the member
    // list during a wait.
    for (const auto& target : std::vector(clickTargets_)) {
        try {
            if (co_await execute(*target)) co_return true;
        } catch (const std::exception& error) {
            Log::WarningFormat("[CP] Click aborted with error: {0}", error);
        }
    }
    co_return false;
}

Task<> CrossPromoService::ExecuteImpression(AdUnit adUnit, AdInfoPtr info, bool doAdvanceQueue) {
    try {
        // The queue moves on before the targets are awaited, so slow tracking does not hold it
        // back.
        if (doAdvanceQueue) GetAdUnitController(adUnit).AdvanceQueue(info->PlacementIdentifier());
        for (const auto& target : std::vector(impressionTargets_)) {
            if (co_await target->ExecuteImpression(adUnit, info)) break;
        }
    } catch (const std::exception& error) {
        Log::WarningFormat("[cp] Error when processing impression: {0}.", error);
    }
}

Task<> CrossPromoService::ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints, bool processUrls) {
    for (const auto& target : std::vector(impressionTargets_)) {
        // The try is inside the loop, so a failing target is logged and the next still gets its
        // turn; the first to return true ends the loop.
        try {
            if (co_await target->ExecuteImpression(adInfo, impressionEndpoints, processUrls)) break;
        } catch (const std::exception& error) {
            Log::WarningFormat("[CP] Error when processing impression: {0}.", error);
        }
    }
}

Task<std::string> CrossPromoService::GetAdvertisingId() {
    if (const auto identifier = Core::GetService<Privacy::IAdvertisingIdService>()) {
        const Privacy::AdvertisingIdInfo info = co_await identifier->GetAdvertisingIdInfoAsync();
        // An unsupported, failed or empty answer leaves the previous identifier in place, and that
        // is what the caller gets.
        if (info.IsSupported && info.ErrorMessage.empty() && !info.Id.empty()) cachedAdvertisingId_ = info.Id;
    } else {
        Log::Info("[CP] Advertisement service was not available.");
    }
    co_return cachedAdvertisingId_;
}

CrossPromoService::SelectorTask CrossPromoService::GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName,
                                                                               engine::CancellationToken token,
                                                                               IWaterfallsSource::Timeout timeout) {
    // A local owner keeps the source alive through the wait, even if the public member is
    // replaced.
    const std::shared_ptr<IWaterfallsSource> source = WaterfallsSource;
    if (!source) {
        Log::Error("[CP] Waterfall source is not initialized.");
        co_return std::nullopt;
    }
    const std::optional<SelectorData> data =
        co_await source->GetPatternSelectorDataAsync(adUnit, queueName, token, timeout);
    if (!data)
        Log::WarningFormat("[CP] Waterfall source returned null selector data for ad unit {0} and queue {1}.", adUnit,
                           queueName);
    co_return data;
}

}  // namespace Velmora::CrossPromo
