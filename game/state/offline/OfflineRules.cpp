/*
 * Works out what an absence is worth: PayoutFor cuts the time away to the cap, unless the caller
 * lifts it, and pays the rest as production times seconds times share.
 */
#include "game/state/offline/OfflineRules.h"

#include "engine/core/Numbers.h"
#include "game/state/DVR.h"

namespace game {

using namespace engine;

TimeSpan OfflineTerms::Cap() const {
    const int hours = ToInt(capHours);
    // 1.51 hours give 1 hour and 30.6 minutes, cut to 30. IsReachedBy compares with the uncut 5436
    // seconds, so such an absence is credited with 5400.
    return {hours, ToInt((capHours - static_cast<float>(hours)) * 60), 0};
}

bool OfflineTerms::IsReachedBy(TimeSpan away) const {
    return away.TotalSeconds() >= capHours * 3600;
}

bool OfflinePayout::IsWorthShowing() const {
    return energy > 0 && credited.TotalSeconds() > DVR::OFFLINE_DISPLAY_DEFAULT_TIME;
}

OfflinePayout PayoutFor(TimeSpan away, float production, OfflineTerms terms, bool uncapped) {
    const TimeSpan credited = !uncapped && terms.IsReachedBy(away) ? terms.Cap() : away;
    // Production below 1 earns nothing, which IsWorthShowing then turns down.
    const float energy = production >= 1 ? production * static_cast<float>(credited.TotalSeconds()) * terms.share : 0;
    return {.away = away, .credited = credited, .energy = energy};
}

}  // namespace game
