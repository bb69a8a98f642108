#pragma once

#include "sdk/crosspromo/waterfall/IWaterfallsSource.h"
#include "sdk/crosspromo/waterfall/WireFormats.h"

namespace Velmora::CrossPromo::WaterfallSource {

// Fetches the more-games page's address and its games, once in a run.
class MoreGamesWaterfallSource : public engine::Object {
public:
    void QueryForMoreGames(const std::string& appId, const std::string& advertisingId, const std::string& idfv);
    // The controller is given at once what has been fetched already.
    void AttachController(engine::Ref<IMoreGamesController> newController);
    bool ContentFetched() const { return response_ != nullptr; }

private:
    engine::Task<> FetchContent(std::string serverUrl, std::string apiRoute);
    void OnContentFetched(const std::string& content);
    void AddGame(const std::string& bundleId, const CrossPromoClickTarget* clickTarget);

    engine::Ref<IMoreGamesController> controller_;
    std::shared_ptr<MoreGamesResponse> response_;
    std::shared_ptr<AdInfoMap> adInfos_ = std::make_shared<AdInfoMap>();
    CrossPromoWaterfallQuery lastQuery_;
};

}  // namespace Velmora::CrossPromo::WaterfallSource
