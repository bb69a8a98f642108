#pragma once

#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// The front through which features report design events, and the keeper of the play-time counters.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // Times one round of a mini-game. Its events are sent even before the manager is ready.
    class LevelTiming {
    public:
        constexpr explicit LevelTiming(const char* family) : family_(family) {}
        void LogLevelStartEventWithTime() const;
        void LogLevelEndEventWithTime() const;

    private:
        const char* family_;
        engine::Static<double> levelStartTime;
    };
    static const LevelTiming LevelBasedProgressionRelated;   // the grid merge
    static const LevelTiming LevelBasedProgressionRelated2;  // the planet merge

    // Events are dropped during the scene's first second.
    void LogBasicGAEvent(const std::string& Title) const;
    // Events with a value are not reported.
    void LogBasicGAEvent(const std::string& /*Title*/, float /*value*/) const {}
    // The title, followed by the value unless the placement is empty.
    void LogBasicEvent(const std::string& Placement, const std::string& Value, const std::string& Title) const;
    void LogTaskCompletionEvent(const std::string& LevelNumber) const;
    void LogRewardedVideoShownEvent(const std::string& placement) const;
    void LogLevelUpEvent(const std::string& placement) const;
    void LogInterstitialShownEvent(const std::string& placement) const;
    void LogShareGameEvent() const;

    bool IsGAInititalized = false;

    // Earth's tick advances these, each of another world only while that world is unlocked.
    engine::Saved<float> TimeSinceStart{"TimeSinceStart"};
    engine::Saved<float> TimeSinceStartWorld2{"TimeSinceStartWorld2"};
    engine::Saved<float> TimeSinceStartMars{"TimeSinceStartMars"};
    engine::Saved<float> TimeSinceStartMars2{"TimeSinceStartMars2"};
    engine::Saved<float> TimeSinceStartResetted{"TimeSinceStartResetted"};
    engine::Saved<float> TimeBeforeIAP{"TimeBeforeIAP"};
    // Videos started, whether or not they were finished.
    engine::Saved<int> RewardedVideosWatched{"RewardedVideosWatched"};

private:
    void OnStart() override;
    void OnPause(bool paused) override;

    void BecomeReady();
    void ReportReachability() const;
    void RecordRetention();
    void RecordSession();
    engine::DateTime GameStartDateTime();

    double sessionStart_ = 0;
    engine::Saved<bool> newUserSent_{"new_user"};
    engine::Saved<engine::DateTime> gameStart_{"GameStartDateTime"};
    engine::Saved<engine::List<int>> SessionTimesFired{"SessionTimesFired", {0}};
    engine::Saved<engine::List<int>> RetentionDaysFired{"RetentionDaysFired", {0}};
};

}  // namespace game
