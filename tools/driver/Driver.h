#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"
#include "desktop/Automation.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/os/Paths.h"
#include "tools/driver/Failure.h"
#include "tools/driver/Sight.h"

namespace drive {

struct Options {
    // Holds everything that the run saves.
    engine::Path home;
    std::uint64_t seed = 1;
    // Unless given, the clock goes on from where the last run in this home left it.
    std::optional<engine::DateTime> now;
    // What the device reports. Requests fail for want of a network either way.
    bool online = true;
    // These three may be changed until the game starts.
    desktop::ConsentAnswer consent = desktop::ConsentAnswer::Accept;
    std::string scene{app::Session::kFirstScene};
    glm::ivec2 shotSize{720, 1280};
    // Whether an exception that reaches the engine's guard becomes a Failure.
    bool stopsOnException = true;
};

// Plays the real game on a stepped clock, with no display or sound card. The game starts with the first action, so
// saved values can be set before it. Whatever cannot be done throws a Failure. For targets, see Sight.
class Driver {
public:
    explicit Driver(Options options);
    virtual ~Driver();

    // Start does nothing if the game is running. Restart quits, and starts again on the same save.
    void Start();
    void Quit();
    void Restart();
    // After Quit: sets up the next run without starting it, as the constructor did the first.
    void Prepare() {
        if (!session_) Open();
    }
    bool IsStarted() const { return session_ && session_->IsStarted(); }

    // Time. Play draws every frame; Away pauses, moves the wall clock on and resumes.
    void Step(int frames = 1);
    void Wait(double seconds);
    void Play(double seconds);
    void Away(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);
    // Until a tap would reach the target.
    void WaitFor(std::string_view target, double timeoutSeconds = 30);

    // The player's hands.
    void Tap(std::string_view target) { Hold(target, 0); }
    void TapAt(engine::Vec2 point) { PressAt(point, 0); }
    void Hold(std::string_view target, double seconds);
    void Drag(const std::vector<engine::Vec2>& points);
    // Positive zooms in or scrolls up. Without a target the pointer is over the planet.
    void Wheel(float notches, std::string_view target = {});
    // "escape", "a", or a chord such as "ctrl+3".
    void PressKey(std::string_view chord, double seconds = 0);
    void Type(std::string_view text);
    void ScrollTo(std::string_view target);
    // Each waits for the ad that was asked for and closes it by a tap: at its end, or at once.
    void FinishVideo() { CloseVideo("Finished/Continue"); }
    void AbandonVideo() { CloseVideo("Close"); }
    // Random taps, holds, drags, turns of the wheel and time away. Fails when a saved number goes below zero, or when
    // no control can be reached for a while.
    void Monkey(double seconds);
    // As a file would write it: "UIManager.OpenStoreScreen(true)".
    void Call(std::string_view call);

    // The player's eyes.
    Sight Look();
    bool CanReach(std::string_view target) { return Look().CanReach(target); }
    // Whether some visible text contains this one.
    bool Shows(std::string_view text);
    engine::Ref<engine::Node> FindNode(std::string_view target);
    void Shot(const engine::Path& file);
    // The names of the analytics events so far, over all restarts.
    const std::vector<std::string>& Events() const { return events_; }

    Options options;

protected:
    // Discards all that the process knows, as ending it would.
    virtual void ResetProcess();

private:
    void Open();
    void Draw();
    void CheckExceptions();
    void PressAt(engine::Vec2 point, double seconds);
    void CloseVideo(std::string_view button);
    void MonkeyAction(const std::vector<Spot>& controls);
    // The saved numbers that are below zero.
    static std::map<std::string, double> NegativeAmounts();

    std::optional<app::Session> session_;
    engine::RandomStream whims_;
    std::vector<std::string> events_;
    int listener_ = 0;
    std::mutex exceptionMutex_;
    std::optional<std::string> exception_;
};

}  // namespace drive
