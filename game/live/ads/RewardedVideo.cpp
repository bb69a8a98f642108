/*
 * Routes a reward request either to the skip, for owners of IsNoAdsForeverIAP, or to a real video
 * through RealAdsManager.
 */
#include "game/live/ads/RewardedVideo.h"

#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RealAdsManager.h"

namespace game {

void WatchVideo(std::string placement, std::function<void()> reward, std::function<void()> onFailure) {
    if (const auto skip = NoAdsForeverManager::Instance(); skip->IsNoAdsForeverIAP) {
        skip->CheckTimeNCallAction(reward, onFailure);
        return;
    }
    ShowVideo(std::move(placement), std::move(reward), std::move(onFailure));
}

void ShowVideo(std::string placement, std::function<void()> reward, std::function<void()> onFailure) {
    const auto ads = RealAdsManager::Instance();
    // All three fields are set before ShowVideoAd, which may run the failure callback before it
    // returns.
    ads->videoSuccess = std::move(reward);
    ads->videoFail = std::move(onFailure);
    ads->VideoPlacement = std::move(placement);
    ads->ShowVideoAd();
}

}  // namespace game
