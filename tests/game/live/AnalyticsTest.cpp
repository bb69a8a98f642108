/*
 * Checks which analytics events the game sends, when it begins to send them and what value they
 * carry. A live game reports into a recording backend, whose queue the tests read back after
 * waiting for the manager to exist. Logging calls go straight to the manager, while game time is
 * moved with Wait and Away, so a timed event can be compared with the seconds that the test let
 * pass.
 */
#include "desktop/analytics/RecordingAnalytics.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "tests/game/live/LiveTest.h"

using namespace testing;
using namespace game;

namespace {

class AnalyticsTest : public LiveTest {
protected:
    static const std::deque<DesignEvent>& Sent() {
        return std::dynamic_pointer_cast<desktop::RecordingAnalytics>(*GameAnalytics::Current)->events;
    }
    static std::optional<float> ValueOf(std::string_view name) {
        // Searches from the newest event back, since a test may send the same name several times
        // and wants the value of its last round.
        for (const DesignEvent& event : Sent() | std::views::reverse) {
            if (event.name == name) return event.value;
        }
        return std::nullopt;
    }
    void WaitForAnalytics() {
        WaitUntil([] { return AnalyticsManager::Instance() != nullptr; });
    }
};

TEST_F(AnalyticsTest, EventsOfTheFirstSecondAreDroppedButAMiniGameRoundIsTimedFromItsFirstMoment) {
    Start();
    WaitForAnalytics();
    const auto analytics = AnalyticsManager::Instance();
    analytics->LogBasicGAEvent("early");
    AnalyticsManager::LevelBasedProgressionRelated.LogLevelStartEventWithTime();
    Wait(1.5);
    analytics->LogBasicGAEvent("late");
    EXPECT_THAT(Events(), AllOf(Not(Contains("early")), Contains("late"), Contains("liveops:level_start")));

    // To the nearest second.
    for (const auto& [seconds, reported] : {std::pair{62.4, 62.f}, {62.6, 63.f}}) {
        // Each round starts its own timer: the second reports 63, not the sum of both waits.
        AnalyticsManager::LevelBasedProgressionRelated2.LogLevelStartEventWithTime();
        Wait(seconds);
        AnalyticsManager::LevelBasedProgressionRelated2.LogLevelEndEventWithTime();
        EXPECT_EQ(ValueOf("liveops_w2:level_end"), reported) << seconds;
    }
}

TEST_F(AnalyticsTest, ABasicEventJoinsItsTitleAndValueUnlessThePlacementIsEmpty) {
    Open();
    const auto analytics = AnalyticsManager::Instance();
    // The third argument comes first in the name: "Time_Travel" and "Time_Warp_1" give
    // "Time_Travel:Time_Warp_1". With an empty placement the second argument is dropped.
    analytics->LogBasicEvent("Placement", "Time_Warp_1", "Time_Travel");
    analytics->LogBasicEvent("", "ignored", "Rate_Game");
    EXPECT_THAT(Events(), IsSupersetOf({"Time_Travel:Time_Warp_1", "Rate_Game"}));
}

TEST_F(AnalyticsTest, SessionsAreMarkedInTheirFifthMinuteAndEveryTenthOnce) {
    Open();
    // Away separates the sessions. 5.5 minutes leaves the mark 5, 6.0 leaves none, and 20.99
    // counts as 20 whose repeat adds nothing. The Away after the loop ends the last session before
    // the list is read.
    for (const double minutes : {5.5, 6.0, 20.99, 20.99}) {
        Away(1);
        Wait(minutes * 60);
    }
    Away(1);
    EXPECT_EQ(engine::Prefs::GetString("SessionTimesFired"), "0,5,20");
}

}  // namespace
