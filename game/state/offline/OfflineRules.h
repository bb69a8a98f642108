#pragma once

#include "engine/core/TimeSpan.h"

namespace game {

// How a world pays for time away.
struct OfflineTerms {
    float capHours;
    float share;  // of production

    // The cap, cut to whole minutes.
    engine::TimeSpan Cap() const;
    bool IsReachedBy(engine::TimeSpan away) const;
};

// What one absence earns.
struct OfflinePayout {
    engine::TimeSpan away;
    engine::TimeSpan credited;  // the part of it that is paid
    float energy = 0;

    // A short absence is not paid yet; it goes on counting.
    bool IsWorthShowing() const;
};

OfflinePayout PayoutFor(engine::TimeSpan away, float production, OfflineTerms terms, bool uncapped);

}  // namespace game
