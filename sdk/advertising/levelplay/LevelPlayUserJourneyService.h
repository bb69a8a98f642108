#pragma once

#include "sdk/advertising/IUserJourneyService.h"
#include "sdk/foundation/core/CoreService.h"

namespace Velmora::Advertisements::LevelPlay {

// Empty without an attribution service.
std::string AttributionDeviceId();

// The user id under which the mediation follows impressions: the device's, unless the game gives another.
class LevelPlayUserJourneyService : public CoreService, public IUserJourneyService {
public:
    static void Describe(engine::TypeBuilder<LevelPlayUserJourneyService>& type);

    std::string UserId() const override { return userId_; }
    void ChangeUserId(const std::string& userId) override { userId_ = userId; }
    // Called just before the mediation SDK starts.
    virtual void StartUserJourney(const std::string& appKey);

protected:
    bool levelPlayStarted_ = false;

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    std::string userId_;
};

// Also keeps the ad-quality service told.
class AndroidLevelPlayUserJourneyService : public LevelPlayUserJourneyService {
public:
    void ChangeUserId(const std::string& userId) override;
    void StartUserJourney(const std::string& appKey) override;
};

}  // namespace Velmora::Advertisements::LevelPlay
