/*
 * Settles the user id under which impressions are followed and, on Android, passes it to the
 * ad-quality service. StartUserJourney fills in a missing id and sets levelPlayStarted_; from then
 * on the Android ChangeUserId forwards each new id.
 */
#include "sdk/advertising/levelplay/LevelPlayUserJourneyService.h"

#include "sdk/advertising/levelplay/MediationSdk.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/services/attribution/IAttributionService.h"

namespace Velmora::Advertisements::LevelPlay {

std::string AttributionDeviceId() {
    const auto attribution = Core::GetService<Attribution::IAttributionService>();
    return attribution ? attribution->UniqueDeviceId() : "";
}

void LevelPlayUserJourneyService::Describe(engine::TypeBuilder<LevelPlayUserJourneyService>& type) {
    type.Base<CoreService, IUserJourneyService>();
}

void LevelPlayUserJourneyService::StartUserJourney(const std::string&) {
    // An id that the game gave before the start is kept.
    if (userId_.empty()) userId_ = AttributionDeviceId();
    levelPlayStarted_ = true;
}

void AndroidLevelPlayUserJourneyService::StartUserJourney(const std::string& appKey) {
    // The base call must come first: it fills in the id that UserId() hands on below.
    LevelPlayUserJourneyService::StartUserJourney(appKey);
    MediationSdk::Current().StartAdQuality(appKey, UserId());
}

void AndroidLevelPlayUserJourneyService::ChangeUserId(const std::string& userId) {
    LevelPlayUserJourneyService::ChangeUserId(userId);
    // Before the start the id is only stored, and StartUserJourney sends it later.
    if (levelPlayStarted_) MediationSdk::Current().ChangeAdQualityUserId(userId);
}

}  // namespace Velmora::Advertisements::LevelPlay
