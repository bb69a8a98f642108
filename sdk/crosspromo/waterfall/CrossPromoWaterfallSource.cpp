#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSource.h"

#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/net/NetworkHandler.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"
#include "sdk/crosspromo/waterfall/QueueItemConverter.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/files/FileUtility.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"

using engine::Task;
using namespace std::chrono_literals;

namespace Velmora::CrossPromo::WaterfallSource {
namespace {

using namespace Privacy;
using Utility::FileUtility;
using Utils = CrossPromoWaterfallSourceUtils;

constexpr auto kCacheDirectory = Utility::TargetDirectory::PersistentDataPath;
constexpr const char* kNoVendorId = "";  // this platform has none

}  // namespace

void CrossPromoWaterfallSource::Initialize(ControllerLookup getAdController) {
    moreGamesWaterfallSource_ = std::make_unique<MoreGamesWaterfallSource>();
    GetAdController = std::move(getAdController);
    configNode_ = CrossPromoWaterfallSourceConfigNode::Current();
    if (const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>())
        appId_ = metadata->StoreApplicationIdentifier();
    if (appId_.empty()) appId_ = engine::AppInfo::kIdentifier;
    lastConsentStatus_.reset();

    const auto consent = Core::GetService<IConsentService>();
    const auto identifier = Core::GetService<IAdvertisingIdService>();
    if (!consent || !identifier) {
        Log::WarningFormat(
            "{0} Consent Service implementation is not available in project. App might be liable for using IDFA w/o "
            "consent.",
            LogPreamble);
        shouldDeferNonOfflineQueueRequests_ = false;
        GetIdfaAndRequestAds();
        return;
    }
    identifier->GetAdvertisingIdInfoAsync();
    OnConsentChanged(ConsentType::AdvertisingIdentifier);
    consent->ConsentChanged.Add(this, &CrossPromoWaterfallSource::OnConsentChanged);
}

void CrossPromoWaterfallSource::Deinitialize() {
    GetAdController = nullptr;
    configNode_ = nullptr;
    lastResponses_.clear();
    requestedQueues_.clear();
    pendingQueues_.clear();
    shouldDeferNonOfflineQueueRequests_ = true;
}

void CrossPromoWaterfallSource::AttachMoreGamesController(engine::Ref<IMoreGamesController> controller) {
    if (moreGamesWaterfallSource_) moreGamesWaterfallSource_->AttachController(std::move(controller));
}

void CrossPromoWaterfallSource::OnConsentChanged(ConsentType changed) {
    const auto consent = Core::GetService<IConsentService>();
    if (consent && changed == ConsentType::AdvertisingIdentifier)
        ProcessConsentStatus(consent->FirstConsent(changed).Status);
}

void CrossPromoWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
    if (std::exchange(lastConsentStatus_, status) == status)
        return Log::InfoFormat("{0} consent status not actually changed", LogPreamble);
    shouldDeferNonOfflineQueueRequests_ = status == ConsentStatus::Unknown;
    Log::InfoFormat("{0} Processing consent status change, new status is {1}.", LogPreamble, status);

    if (status == ConsentStatus::Granted) {
        GetIdfaAndRequestAds();
        return;
    }
    advertisingId_ = kZeroAdvertisingId;
    if (status == ConsentStatus::Unknown) {
        return Log::InfoFormat(
            "{0} Ads will not be initialized yet. Waiting for advertising identifier consent resolution...",
            LogPreamble);
    }
    if (status == ConsentStatus::Unavailable) {
        Log::WarningFormat(
            "{0} Advertising identifier consent is unavailable. Ads will be initialized without advertising "
            "identifier.",
            LogPreamble);
    }
    QueryServiceForAds();
}

Task<> CrossPromoWaterfallSource::GetIdfaAndRequestAds() {
    try {
        const std::string identifier = co_await CrossPromoService::Require()->GetAdvertisingId();
        const bool wasWithdrawnMeanwhile = lastConsentStatus_ && lastConsentStatus_ != ConsentStatus::Granted;
        if (wasWithdrawnMeanwhile) co_return;
        advertisingId_ = identifier;
        QueryServiceForAds();
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error fetching Advertising Identifier. {1}.", LogPreamble, error);
    }
}

void CrossPromoWaterfallSource::QueryServiceForAds() {
    Log::InfoFormat("{0} Querying service for ads ", LogPreamble);
    std::set<std::string> queues = std::exchange(pendingQueues_, {});
    if (configNode_ && !AreAllAdUnitsDisabled()) queues.insert("default");
    for (const std::string& queueName : queues) RequestQueueWhenAllowed(queueName, false);
    if (configNode_ && configNode_->queryForMoreGames)
        moreGamesWaterfallSource_->QueryForMoreGames(appId_, advertisingId_, kNoVendorId);
}

void CrossPromoWaterfallSource::RequestQueueWhenAllowed(const std::string& queueName, bool cache) {
    if (queueName.empty()) return;
    if (queueName != CrossPromoConfigNode::OfflineQueueName) {
        if (AreAllAdUnitsDisabled() || pendingQueues_.contains(queueName)) return;
        if (shouldDeferNonOfflineQueueRequests_) {
            pendingQueues_.insert(queueName);
            return Log::InfoFormat("{0} Deferring queue {1} request until advertising identifier consent is resolved.",
                                   LogPreamble, queueName);
        }
    }
    if (!configNode_ || AreAllAdUnitsDisabled())
        return Log::WarningFormat("{0} No ad units are supported. Please check the configuration.", LogPreamble);
    QueryForAdUnitsQueue(queueName, cache);
}

CrossPromoWaterfallQuery CrossPromoWaterfallSource::GetQuery(const std::string& queueName) const {
    CrossPromoWaterfallQuery query = Utils::NewQuery(appId_, advertisingId_, kNoVendorId);
    query.queueName = queueName;
    query.adUnits = configNode_->GetSupportedAdUnits();
    query.osVersion = engine::Device::OperatingSystem();
    return query;
}

Task<> CrossPromoWaterfallSource::QueryForAdUnitsQueue(std::string queueName, bool cache) {
    const std::string cacheFile = "cross-promo-" + queueName + "-cached-response.json";
    requestedQueues_.insert(queueName);
    Log::InfoFormat("{0} Querying for ad units, queueName: {1}.", LogPreamble, queueName);
    try {
        const auto answer = co_await std::make_shared<NetworkHandler>()->SendJsonPostAsync(
            configNode_->ServiceUrl(), configNode_->QueueApiRoute, GetQuery(queueName), LogPreamble, cache);
        const bool isFresh = answer && !answer->empty();
        std::string text = answer.value_or("");
        if (cache && !isFresh) text = FileUtility::ReadTextFile(cacheFile, kCacheDirectory).value_or("");
        if (text.empty()) co_return;

        // Read first, so that a malformed answer cannot replace a good file.
        const auto response = Json::DeserializeFromString<CrossPromoWaterfallResponse>(text);
        if (cache && isFresh && response) FileUtility::WriteTextFile(cacheFile, text, kCacheDirectory);
        ProcessQueueResponse(queueName, response);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Exception occured while querying for ads. Exception: {1}.", LogPreamble, error);
    }
}

void CrossPromoWaterfallSource::ProcessQueueResponse(const std::string& queueName, const ResponsePtr& response) {
    lastResponses_[queueName] = response;
    if (!response)
        return Log::InfoFormat("{0} Queue response was successful, but the response body is null!", LogPreamble);
    if (response->productId != appId_) {
        Log::WarningFormat("{0} Queue response has a different app id than queried!. Queried: `{1}` Got: `{2}`",
                           LogPreamble, appId_, response->productId);
    }
    if (!configNode_) {
        return Log::WarningFormat(
            "{0} Service has been de-initialized before the response has arrived from the server, therefore it cannot "
            "be processed.",
            LogPreamble);
    }

    using enum AdUnit;
    for (const AdUnit unit : {Banner, EmbeddedSquare, InteractiveIcon, Interstitial, Rewarded}) {
        if (!configNode_->QueriesFor(unit)) continue;
        if (const CrossPromoQueue* queue = Utils::GetQueueForAdUnit(*response, unit); queue && !queue->queue.empty()) {
            ProcessResponse(*queue, unit, response->waterfallId, queueName);
        } else {
            Log::WarningFormat("{0} No Fill. Response for {1} was successful, but the queue is empty.", LogPreamble,
                               unit);
        }
    }
    isInitialized_ = true;
}

void CrossPromoWaterfallSource::ProcessResponse(const CrossPromoQueue& queue, AdUnit adUnit,
                                                const std::string& campaignId, const std::string& queueName) const {
    Log::InfoFormat("{0} processing {1} response {2} count.", LogPreamble, adUnit, queue.queue.size());
    IAdUnitController* controller = GetAdController ? GetAdController(adUnit) : nullptr;
    if (!controller)
        return Log::ErrorFormat("{0} Could not communicate with Ad Controller to set waterfalls data", LogPreamble);

    const engine::PixelRect screen = engine::Window::Viewport();
    const QueueItemConverter converter{adUnit, campaignId, queueName, configNode_->bannerHtmlContainer,
                                       screen.width > screen.height};
    std::vector<WaterfallEntry> entries = converter.Convert(queue);
    Log::InfoFormat("{0} {1} processing queue of items {2} found {3} waterfall items.", LogPreamble, adUnit,
                    queue.queue.size(), entries.size());
    controller->SetWaterfallsData(std::move(entries));
}

Task<std::optional<SelectorData>> CrossPromoWaterfallSource::GetPatternSelectorDataAsync(
    AdUnit adUnit, std::string queueName, engine::CancellationToken cancellationToken, Timeout timeout) {
    if (queueName.empty()) {
        Log::InfoFormat("{0} Selector data requested for ad unit {1}, but queue name was empty.", LogPreamble, adUnit);
        co_return std::nullopt;
    }
    if (AreAllAdUnitsDisabled()) {
        Log::InfoFormat("{0} Selector data requested for ad unit {1}, but all ad units are disabled in config.",
                        LogPreamble, adUnit);
        co_return std::nullopt;
    }
    if (!requestedQueues_.contains(queueName)) RequestQueueWhenAllowed(queueName, false);

    const engine::CancellationSource deadline;
    deadline.CancelAfter(timeout.value_or(30s));
    const auto wait = engine::CancellationSource::Linked({cancellationToken, deadline.Token()});
    while (!lastResponses_.contains(queueName)) {
        if (wait.IsCancelled()) {
            Log::InfoFormat(deadline.IsCancelled() ? "{0} Timeout waiting for selector data for queue {1}"
                                                   : "{0} Cancellation requested, stopping waiting for selector data.",
                            LogPreamble, queueName);
            co_return std::nullopt;
        }
        co_await engine::WhenAny(engine::Delay(100ms, wait.Token()));
    }
    const ResponsePtr& response = lastResponses_[queueName];
    const CrossPromoQueue* queue = response ? Utils::GetQueueForAdUnit(*response, adUnit) : nullptr;
    co_return queue ? queue->selectorData : std::nullopt;
}

Task<std::shared_ptr<IAdSignature>> CrossPromoWaterfallSource::GetSkAdNetworkSignatureAsync(std::string, AdUnit,
                                                                                            std::uint16_t) {
    co_return std::make_shared<SignResponse>();
}

}  // namespace Velmora::CrossPromo::WaterfallSource
