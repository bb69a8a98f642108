/*
 * Asks the server once for the more-games page and hands its address and games to a controller.
 * QueryForMoreGames starts FetchContent, which takes the answer's text from the network or the
 * cache, and OnContentFetched parses it and adds the games it does not know yet. Controller and
 * answer may arrive in either order: whichever comes second triggers the handover. The map of
 * games is shared with the controller, not copied for it.
 */
#include "sdk/crosspromo/waterfall/MoreGamesWaterfallSource.h"

#include "engine/core/Static.h"
#include "sdk/crosspromo/model/DisplayedAdInfo.h"
#include "sdk/crosspromo/net/NetworkHandler.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::WaterfallSource {
namespace {

using Utils = CrossPromoWaterfallSourceUtils;

constexpr const char* LogPreamble = "[MoreGames Waterfall Source] ";
// The answer's raw text, kept outside the instances so that another source can use it without a
// request. Empty means that nothing has been fetched.
engine::Static<std::string> cachedWaterfallsResponse;

}  // namespace

void MoreGamesWaterfallSource::QueryForMoreGames(const std::string& appId, const std::string& advertisingId,
                                                 const std::string& idfv) {
    const auto node = CrossPromoWaterfallSourceConfigNode::Current();
    // Must come before FetchContent, which sends this member. Once an answer is cached, new
    // identifiers no longer reach the server.
    lastQuery_ = Utils::NewQuery(appId, advertisingId, idfv);
    lastQuery_.adUnits = {"moreGames"};
    // The task is not awaited, so this method can return before there is an answer, and errors
    // have to be handled inside FetchContent.
    FetchContent(node->MoreGamesServiceUrl(), node->MoreGamesApiRoute);
}

void MoreGamesWaterfallSource::AttachController(engine::Ref<IMoreGamesController> newController) {
    // A null controller detaches the old one; the answer stays for the next.
    controller_ = std::move(newController);
    if (controller_ && response_) controller_->SetMoreGamesData(response_->htmlUrl, adInfos_);
}

engine::Task<> MoreGamesWaterfallSource::FetchContent(std::string serverUrl, std::string apiRoute) {
    try {
        if (cachedWaterfallsResponse->empty()) {
            const auto answer = co_await std::make_shared<NetworkHandler>()->SendJsonPostAsync(serverUrl, apiRoute,
                                                                                               lastQuery_, LogPreamble);
            // No answer becomes an empty text, which the check above does not take for a cached
            // one, so a later query tries again.
            cachedWaterfallsResponse = answer.value_or("");
        }
        if (!cachedWaterfallsResponse->empty()) OnContentFetched(*cachedWaterfallsResponse);
    } catch (const std::exception& error) {
        // Also receives what OnContentFetched and AddGame throw for an answer without clickTargets
        // or analytics.
        Log::ErrorFormat("{0} Exception occured while querying for ads (More Games). Exception: {1}.", LogPreamble,
                         error);
    }
}

void MoreGamesWaterfallSource::OnContentFetched(const std::string& content) {
    try {
        // If parsing throws, the assignment does not happen and an earlier answer stays in place.
        response_ = Json::DeserializeFromString<MoreGamesResponse>(content);
    } catch (const std::exception& error) {
        return Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", LogPreamble, error);
    }
    if (!response_) return Log::ErrorFormat("{0} Error on parsing response. Response is null.", LogPreamble);
    if (!response_->clickTargets) throw InvalidOperationException("The answer has no clickTargets.");

    // A game that is known keeps its entry, which remembers its click and its impression.
    for (const auto& [bundleId, clickTarget] : *response_->clickTargets) {
        if (!adInfos_->contains(bundleId)) AddGame(bundleId, clickTarget.get());
    }
    if (controller_) controller_->SetMoreGamesData(response_->htmlUrl, adInfos_);
}

void MoreGamesWaterfallSource::AddGame(const std::string& bundleId, const CrossPromoClickTarget* clickTarget) {
    // Checked when a new game is to be added, so an answer that names just known games passes
    // without analytics. Lacking the whole section ends the processing of the answer, while a game
    // without its own part in it is still added, with no tracking addresses.
    if (!response_->analytics) throw InvalidOperationException("The answer has no analytics.");
    DisplayedAdInfo game;
    if (const CrossPromoAnalytics* analytics = response_->analytics->Find(bundleId)) {
        // Has to come before the two lists are dereferenced.
        analytics->RequireLists();
        game.clickTrackingUrls = Utils::UrisOf(*analytics->onClick);
        game.impressionTrackingUrls = Utils::UrisOf(*analytics->onImpression);
    }
    // The null test comes first because the call dereferences the target. A skipped game is not in
    // the map, so a later pass tries it again.
    if (!clickTarget || !Utils::ApplyAndroidStoreTarget(*clickTarget, game, LogPreamble)) {
        return Log::ErrorFormat("{0} There is missing a click target. The entry will be skipped!. ProductId: {1}",
                                LogPreamble, bundleId);
    }
    (*adInfos_)[bundleId] = game.Copy();
}

}  // namespace Velmora::CrossPromo::WaterfallSource
