#include "game/live/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/analytics/GameAnalytics.h"
#include "game/live/missions/Mission.h"
#include "game/live/missions/MissionManager.h"

namespace game {

void RegisterLiveTypes(engine::TypeRegistry& registry) {
    registry.Add<MissionManager, Mission>();
    registry.Add<InitGA, AnalyticsManager, SorvikManager, RealAdsManager, NoAdsForeverManager>();
}

}  // namespace game
