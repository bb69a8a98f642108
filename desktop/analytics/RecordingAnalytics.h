#pragma once

#include <deque>

#include "game/live/analytics/GameAnalytics.h"

namespace desktop {

// Stands in for the analytics SDK: it remembers the latest events and sends nothing off the machine.
class RecordingAnalytics final : public game::GameAnalytics {
public:
    static void Install();

    void Initialize() override { initialized = true; }
    void NewDesignEvent(const game::DesignEvent& event) override;

    bool initialized = false;
    std::deque<game::DesignEvent> events;
};

}  // namespace desktop
