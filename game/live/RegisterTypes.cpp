/*
 * Puts the component types of the live features into the type registry: missions first, then
 * analytics and ads, then the store and its offers, and last the wheels and floating rewards. Each
 * type is named once.
 */
#include "game/live/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/analytics/GameAnalytics.h"
#include "game/live/floating/CoffeeBreak.h"
#include "game/live/floating/RV.h"
#include "game/live/floating/RandomRewardManager.h"
#include "game/live/floating/UFOManager.h"
#include "game/live/missions/Mission.h"
#include "game/live/missions/MissionManager.h"
#include "game/live/offers/LimitedOfferManager.h"
#include "game/live/offers/StarterPackManager.h"
#include "game/live/store/GemCounter.h"
#include "game/live/store/NotEnoughGemsScreen.h"
#include "game/live/store/StoreManager.h"
#include "game/live/wheel/FortuneWheelManager.h"
#include "game/live/wheel/SpinWheelManager.h"

namespace game {

// A new component of these features needs its header included above and its type named in one of
// the calls.
void RegisterLiveTypes(engine::TypeRegistry& registry) {
    registry.Add<MissionManager, Mission>();
    // InitGA and SorvikConsent have no header of their own name among the includes above.
    registry.Add<InitGA, AnalyticsManager, SorvikConsent, SorvikManager, RealAdsManager, NoAdsForeverManager>();
    registry.Add<StoreManager, NotEnoughGemsScreen, GemCounter, LimitedOfferManager, StarterPackManager>();
    registry.Add<SpinWheelManager, FortuneWheelManager, RV, CoffeeBreak, UFOManager, RandomRewardManager>();
}

}  // namespace game
