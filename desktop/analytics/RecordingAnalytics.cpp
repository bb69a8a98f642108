/*
 * Keeps recent design events in a bounded queue and passes each one's name to Automation's
 * listeners.
 */
#include "desktop/analytics/RecordingAnalytics.h"

#include "desktop/Automation.h"

namespace desktop {
namespace {
constexpr std::size_t kRemembered = 256;
}

void RecordingAnalytics::Install() {
    Current = std::make_shared<RecordingAnalytics>();
}

void RecordingAnalytics::NewDesignEvent(const game::DesignEvent& event) {
    // The 257th event pushes out the first, so the queue holds at most 256.
    if (events.size() == kRemembered) events.pop_front();
    events.push_back(event);
    (*Automation::analyticsEvent)(event.name);
}

}  // namespace desktop
