/*
 * Builds the names of design events and records play milestones. Feature events pass through
 * LogBasicGAEvent, which drops them until BecomeReady has run, a second after the start, and while
 * there is no SorvikManager; the round timers send directly. Retention is checked once, in
 * BecomeReady, and session length at each pause. Both store their marks through RecordOnce.
 */
#include "game/live/analytics/AnalyticsManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/os/Device.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/analytics/GameAnalytics.h"
#include "game/state/GameManager.h"

using namespace engine;

namespace game {
namespace {

constexpr float kReadyDelay = 1;
constexpr std::array kRetentionDays = {1, 3, 7, 14};

void RecordOnce(Saved<List<int>>& marks, int mark) {
    // Works on a copy and assigns the whole list back to the saved value. A mark that is already
    // there changes nothing.
    List<int> recorded = marks;
    if (recorded.Contains(mark)) return;
    recorded.push_back(mark);
    marks = recorded;
}

}  // namespace

constinit const AnalyticsManager::LevelTiming AnalyticsManager::LevelBasedProgressionRelated{"liveops"};
constinit const AnalyticsManager::LevelTiming AnalyticsManager::LevelBasedProgressionRelated2{"liveops_w2"};

void AnalyticsManager::LevelTiming::LogLevelStartEventWithTime() const {
    *levelStartTime = Time::Real();
    GameAnalytics::Send({Concat(family_, ":level_start")});
}

void AnalyticsManager::LevelTiming::LogLevelEndEventWithTime() const {
    // Measured from the latest start of the same family and rounded, so 61.6 seconds are sent as
    // 62.
    const int seconds = RoundToInt(Time::Real() - *levelStartTime);
    GameAnalytics::Send({Concat(family_, ":level_end"), static_cast<float>(seconds)});
}

void AnalyticsManager::LogBasicGAEvent(const std::string& Title) const {
    if (IsGAInititalized && SorvikManager::Instance()) GameAnalytics::Send({Title});
}

void AnalyticsManager::LogBasicEvent(const std::string& Placement, const std::string& Value,
                                     const std::string& Title) const {
    // The placement only decides whether the value is added and is not sent itself: title "Merge"
    // with value "3" gives "Merge:3".
    LogBasicGAEvent(Placement.empty() ? Title : Title + ":" + Value);
}

void AnalyticsManager::LogTaskCompletionEvent(const std::string& LevelNumber) const {
    LogBasicGAEvent("Level_Unlocked:" + LevelNumber);
    LogBasicGAEvent("LockUpgrades:" + LevelNumber);
}

void AnalyticsManager::LogRewardedVideoShownEvent(const std::string& placement) const {
    LogBasicGAEvent("RewardedVideoShown:" + placement);
}

void AnalyticsManager::LogLevelUpEvent(const std::string& placement) const {
    LogBasicGAEvent("LevelUp:" + placement);
}

void AnalyticsManager::LogInterstitialShownEvent(const std::string& placement) const {
    LogBasicGAEvent("InterstitialShown:" + placement);
}

void AnalyticsManager::LogShareGameEvent() const {
    LogBasicGAEvent("ShareGame");
}

void AnalyticsManager::OnStart() {
    Console::Log("Analytics Manager");
    sessionStart_ = Time::Real();
    Invoke(kReadyDelay, &AnalyticsManager::BecomeReady);
}

void AnalyticsManager::BecomeReady() {
    Console::Log("Initializing Analytics");
    // Must be set before the events below, or LogBasicGAEvent would drop them and newUserSent_
    // would still be marked.
    IsGAInititalized = true;
    if (!newUserSent_) {
        LogBasicGAEvent("new_user");
        newUserSent_ = true;
    }
    if (const auto earth = GameManager::Instance(); earth && earth->g_Blank) earth->g_Blank->SetActive(false);
    ReportReachability();
    RecordRetention();
}

void AnalyticsManager::ReportReachability() const {
    const bool reachable = Device::IsOnline();
    Console::Log(reachable ? "Sending event reachable" : "Sending event non-reachable");
    LogBasicGAEvent(reachable ? "NetworkReachability:Reachable" : "NetworkReachability:NotReachable");
}

void AnalyticsManager::RecordRetention() {
    const int days = (Clock::Now() - GameStartDateTime()).Days();
    // Only an exact day count is marked: a start on day 3 records 3, while a first return on day 8
    // records nothing for day 7.
    if (std::ranges::count(kRetentionDays, days) > 0) RecordOnce(RetentionDaysFired, days);
}

DateTime AnalyticsManager::GameStartDateTime() {
    // The first call fixes the start time; later calls write the same saved value back.
    gameStart_ = gameStart_.GetOr(Clock::Now());
    return gameStart_;
}

void AnalyticsManager::OnPause(bool paused) {
    if (paused) {
        RecordSession();
    } else {
        // Time spent in the background is left out, since each return begins a new session.
        sessionStart_ = Time::Real();
    }
}

// Sessions that end in their fifth minute, or in a tenth, are marked.
void AnalyticsManager::RecordSession() {
    const int minutes = ToInt(Time::Real() - sessionStart_) / 60;
    // 359 seconds count as 5 minutes and 659 as 10, and both are marked; 15 minutes are not. The
    // lower bound of 10 keeps sessions under a minute out, since 0 is also divisible by 10.
    if (minutes == 5 || (minutes >= 10 && minutes % 10 == 0)) RecordOnce(SessionTimesFired, minutes);
}

}  // namespace game
