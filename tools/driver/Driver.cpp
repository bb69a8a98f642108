/*
 * Plays the game inside this process by feeding it pointer, wheel, key and text events between
 * frames of 1/60 s, and reads the outcome from the scene and the saved values. Actions call Start
 * first, so the first one launches the game; an action then changes the input and steps some
 * frames so that the game reacts. Frames advance through Step, which turns an exception logged
 * meanwhile into a Failure. Open prepares the process for a run and Quit undoes it, leaving the
 * clock's time for the next run in the same home.
 */
#include "tools/driver/Driver.h"

#include <fstream>

#include "desktop/ads/PlaceholderAd.h"
#include "desktop/crosspromo/WebPageView.h"
#include "engine/assets/RunCalls.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace drive {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesPerStroke = 12;
constexpr int kFramesOfWheel = 30;
constexpr Vec2 kOverPlanet{360, 900};
constexpr std::string_view kClockFile = "driver-clock";

// Rounds up, so a wait is not cut short. The small subtraction absorbs floating-point error: 0.1 s
// stays 6 frames rather than 7, while 0.11 s, which is 6.6 frames, becomes 7. Zero gives 0.
int FramesIn(double seconds) {
    return CeilToInt(seconds / kFrameSeconds - 1e-3);
}

// A missing file leaves the text empty. Text that does not parse as a date gives a fixed noon, not
// the real time, so that a new home starts alike on every run.
DateTime ClockLeftIn(const Path& home) {
    std::string text;
    std::getline(std::ifstream(home / kClockFile), text);
    return DateTime::TryParse(text).value_or(DateTime(2030, 1, 1, 12));
}

// A point on which a drag reaches the view, as near as may be to the edge that it should move away from.
Vec2 GripOn(const ScrollView& view, Vec2 movement) {
    // Only the part of the view inside the canvas clip can be gripped, so the points are fractions
    // of that part.
    const Rect rect = RectTransform::CanvasRectOf(*view.GetNode()).Intersection(CanvasState().clip);
    // A movement of (0, -300) gives against (0, 1) and aside (1, 0). The first try is then 40% of
    // the height from the centre, on the side that the drag leaves, which gives it the most room.
    // Later tries go towards the sides and then back to the centre.
    const Vec2 against = -glm::sign(movement), aside{against.y, against.x};
    for (const float along : {0.4f, 0.2f, 0.f}) {
        for (const float across : {0.f, 0.48f, -0.48f}) {
            const Vec2 point = rect.Center() + rect.Size() * (against * along + aside * across);
            const Ref<Node> hit = Canvas::HitTest(point);
            // A hit on something inside the view counts, not just on the view's own node. A hit
            // elsewhere means that something covers this point.
            if (hit && hit->IsWithin(*view.GetNode())) return point;
        }
    }
    throw Failure("{} is covered", Sight::PathOf(*view.GetNode()));
}

// Where the game's pointing hands point, as their origins are the fingertips. A player taps there, even where nothing
// on the interface takes the tap, as on a mini-game's board.
std::vector<Spot> PointedAt() {
    std::vector<Spot> spots;
    for (const Ref<RectTransform>& rect : Scene::FindAll<RectTransform>()) {
        const Node& node = *rect->GetNode();
        if (node.Name() != "Hand" || !node.ActiveInHierarchy()) continue;
        const Vec2 point = rect->CanvasRect().Center();
        // A hand outside the canvas is left out, as a press there would land on nothing.
        if (Rect{{0, 0}, Screen::kSize}.Contains(point)) spots.push_back({Sight::PathOf(node), "", point});
    }
    return spots;
}

}  // namespace

// The seed is read from options because chosen has been moved from by then. This relies on options
// being declared before whims_, since members are initialised in the order of their declaration.
Driver::Driver(Options chosen) : options(std::move(chosen)), whims_(options.seed) {
    Open();
}

Driver::~Driver() {
    // The session ends while the listener still hears the console. The listener must go after
    // that, because it holds a pointer to this object.
    session_.reset();
    Console::RemoveListener(listener_);
}

// Runs before each run of the game: from the constructor, and from Prepare once Quit has dropped
// the session. The home, seed, clock and device settings come first, so that the session is built
// with them already in force.
void Driver::Open() {
    Paths::SetHome(options.home);
    Random::Seed(options.seed);
    Clock::Fix(options.now.value_or(ClockLeftIn(options.home)));
    Device::OverrideLocale("en_US");
    Device::OverrideOnline(options.online);
    ThreadPool::EnableLockstep();
    desktop::Automation::analyticsEvent->Add([this](const std::string& name) { events_.push_back(name); });
    listener_ = Console::AddListener([this](const LogEntry& entry) {
        // The lock guards against entries logged on another thread. Only the first exception is
        // kept until CheckExceptions takes it, so later ones cannot hide what came first.
        std::lock_guard lock(exceptionMutex_);
        if (entry.kind == LogKind::Exception && !exception_) exception_ = entry.message;
    });
    session_.emplace();
}

void Driver::Start() {
    Prepare();
    if (session_->IsStarted()) return;
    // Read only now, not in Open, so that the consent and the scene can still be changed between
    // Prepare and Start.
    desktop::Automation::consent = options.consent;
    session_->Start(options.scene);
    CheckExceptions();
}

void Driver::Quit() {
    if (!session_) return;
    session_.reset();
    // The time replaces options.now, even one given at the start, so a restart goes on from here
    // instead of going back. The file does the same for a later Driver on this home. Both need the
    // clock before ResetProcess discards the process's state.
    options.now = Clock::Now();
    std::ofstream(options.home / kClockFile) << options.now->ToString("o") << "\n";
    ResetProcess();
    // Comes last because it may throw: by then the session is gone and the time is kept, so Start
    // can still follow.
    CheckExceptions();
}

void Driver::Restart() {
    Quit();
    Start();
}

void Driver::ResetProcess() {
    ResetStatics();
}

void Driver::CheckExceptions() {
    std::lock_guard lock(exceptionMutex_);
    // Taken out even when it is not to stop the run, so that one exception is never reported
    // twice.
    const auto exception = std::exchange(exception_, std::nullopt);
    if (exception && options.stopsOnException) throw Failure("an exception reached the guard: {}", *exception);
}

void Driver::Step(int frames) {
    Start();
    for (int frame = 0; frame < frames; ++frame) {
        Engine::Step(kFrameSeconds);
        // Checked after each frame, so that the run stops at the frame that failed. Step(0) starts
        // the game and runs no frame.
        CheckExceptions();
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::Play(double seconds) {
    Start();
    for (int frame = FramesIn(seconds); frame > 0; --frame) {
        Step();
        Draw();
    }
}

void Driver::CloseVideo(std::string_view button) {
    constexpr double kLongestWait = 4;
    constexpr int kFramesToReport = 3;
    // An ad may take a moment to appear after it was asked for: up to 4 s, or 240 frames, are
    // stepped before giving up.
    for (int left = FramesIn(kLongestWait); !desktop::PlaceholderAd::Current() && !desktop::WebPageView::Current();
         --left) {
        if (left <= 0) throw Failure("no ad has come on screen");
        Step();
    }
    const std::string target =
        (desktop::PlaceholderAd::Current() ? "PlaceholderAd/" : "WebPage/") + std::string(button);
    // The button may come much later than the ad, as the one for a finished video does, so it has
    // its own, longer wait.
    WaitFor(target);
    Tap(target);
    Step(kFramesToReport);
}

void Driver::Away(double seconds) {
    Start();
    // No frame runs during the pause; the clock jumps at once, however long the absence. The
    // single step afterwards lets the game react to its return.
    Engine::SetPaused(true);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Engine::SetPaused(false);
    Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    Start();
    // The condition is tested before each step, so one that already holds costs no frame. A
    // timeout of 1 s gives 60 steps and 61 tests, the last of them after the final step.
    for (int left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0) throw Failure("still waiting after {} s", timeoutSeconds);
        Step();
    }
}

void Driver::WaitFor(std::string_view target, double timeoutSeconds) {
    constexpr double kGlanceSeconds = 0.1;
    // Looks at the screen only every 6 frames. Running out of time does not throw here: Locate
    // below then fails with its own account of the target.
    for (double waited = 0; waited < timeoutSeconds && !CanReach(target); waited += kGlanceSeconds)
        Wait(kGlanceSeconds);
    Look().Locate(target);
}

void Driver::Hold(std::string_view target, double seconds) {
    PressAt(Look().Locate(target), seconds);
}

void Driver::PressAt(Vec2 point, double seconds) {
    InputFeed::Press(InputFeed::kMouse, point);
    // At least one frame must pass between press and release, or the game would never see the
    // button down. A tap of 0 s thus takes two frames, one held and one after the release.
    Step(std::max(1, FramesIn(seconds)));
    InputFeed::Release(InputFeed::kMouse, point);
    Step();
}

void Driver::Drag(const std::vector<Vec2>& points) {
    Start();
    // An empty list throws here, before anything is pressed. Two points take 14 frames: one for
    // the press, 12 for the stroke and one for the release.
    InputFeed::Press(InputFeed::kMouse, points.at(0));
    Step();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A stroke that goes nowhere is a rest.
        for (int frame = 1; frame <= kFramesPerStroke; ++frame) {
            InputFeed::Move(InputFeed::kMouse,
                            Lerp(points[i - 1], points[i], static_cast<float>(frame) / kFramesPerStroke));
            Step();
        }
    }
    InputFeed::Release(InputFeed::kMouse, points.back());
    Step();
}

void Driver::Wheel(float notches, std::string_view target) {
    Start();
    // The pointer is placed before the wheel turns, since its position decides what is zoomed or
    // scrolled.
    InputFeed::Move(InputFeed::kMouse, target.empty() ? kOverPlanet : Look().Locate(target));
    InputFeed::Wheel(notches);
    Step(kFramesOfWheel);
}

void Driver::PressKey(std::string_view chord, double seconds) {
    Start();
    std::vector<Key> keys;
    // All names are parsed before any key goes down, so an unknown one in a chord such as "ctrl+3"
    // leaves no key held.
    for (const std::string& name : Split(chord, '+')) {
        const auto key = ParseKey(name);
        if (!key) throw Failure("there is no key \"{}\"", name);
        keys.push_back(*key);
    }
    std::ranges::for_each(keys, InputFeed::KeyDown);
    Step(std::max(1, FramesIn(seconds)));
    std::ranges::for_each(keys, InputFeed::KeyUp);
    Step();
}

void Driver::Type(std::string_view text) {
    Start();
    InputFeed::Text(text);
    Step();
}

void Driver::ScrollTo(std::string_view target) {
    constexpr int kMostDrags = 200;
    constexpr float kLeastDrag = 200;
    Start();
    for (const Ref<Overlay>& overlay : Scene::FindAll<Overlay>()) {
        if (overlay->Reveal(target)) return Step();
    }
    const Ref<Node> node = FindNode(target);
    if (!node->ActiveInHierarchy()) throw Failure("\"{}\" is hidden", target);
    const auto view = node->FindInParents<ScrollView>();
    if (!view) throw Failure("\"{}\" is not in a scroll view", target);

    const int axis = view->horizontal ? 0 : 1;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        WaitUntil([&] { return !view->IsMoving(); });
        const Rect window = RectTransform::CanvasRectOf(*view->GetNode()).Intersection(CanvasState().clip);
        const Rect rect = RectTransform::CanvasRectOf(*node);
        const float distance = window.Center()[axis] - rect.Center()[axis];
        // The distance at which the smaller of the two still lies wholly within the larger. For a
        // window 800 high and a node 100 high it is 350, so a node 500 away needs a drag. A node
        // larger than the window is done when it fills the window.
        const float slack = std::abs(window.Size()[axis] - rect.Size()[axis]) / 2;
        if (std::abs(distance) <= slack + 1) return;

        // With GripOn's first point at 40% from the centre, a drag of 80% ends at 40% on the other
        // side, still inside the window. Longer distances take several drags.
        const float longest = std::max(kLeastDrag, window.Size()[axis] * 0.8f);
        Vec2 movement{0, 0};
        movement[axis] = std::clamp(distance, -longest, longest);
        const Vec2 grip = GripOn(*view, movement);
        // Resting before the release keeps the content from coasting on.
        Drag({grip, grip + movement, grip + movement, grip + movement});
        WaitUntil([&] { return !view->IsMoving(); });
        // The node has hardly moved, so the content is at its end and more drags would not help.
        // The node may be in reach all the same, which Locate decides below.
        if (glm::distance(RectTransform::CanvasRectOf(*node).Center(), rect.Center()) < 1) break;
    }
    Look().Locate(Sight::PathOf(*node));
}

// Each turn looks, acts once, checks the saved numbers and waits briefly. The choices come from
// whims_, so the seed decides them. The end is tested only between turns, so a long action can
// overrun it.
void Driver::Monkey(double seconds) {
    // Longer than a scene load with its loading bar, or a prestige and the load after it.
    constexpr double kLongestWithoutControls = 20;
    Start();
    // Only this key uses -1 for "none". Those that were below zero from the start come from a damaged save.
    const auto mayBeNegative = [spoilt = NegativeAmounts()](const std::string& key, double number) {
        return (key == "SelectWorld" && number == -1) || spoilt.contains(key);
    };
    double lastReached = Time::Real();
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        std::vector<Spot> controls = Look().Controls();
        // These are never picked as controls, though a tap at a random point can still hit one.
        std::erase_if(controls, [](const Spot& control) { return ContainsIgnoreCase(control.path, "tester"); });
        std::ranges::move(PointedAt(), std::back_inserter(controls));
        if (!controls.empty()) {
            // The limit runs from the last time that anything was in reach. Until it passes,
            // random actions go on with an empty list and may bring controls back.
            lastReached = Time::Real();
        } else if (Time::Real() - lastReached > kLongestWithoutControls) {
            throw Failure("no control could be reached for {} s", kLongestWithoutControls);
        }
        MonkeyAction(controls);
        // Balances, counts, timers and levels are never below zero.
        for (const auto& [key, number] : NegativeAmounts()) {
            if (!mayBeNegative(key, number)) throw Failure("the saved {} is {}", key, number);
        }
        Wait(whims_.Range(0.05f, 0.5f));
    }
}

void Driver::MonkeyAction(const std::vector<Spot>& controls) {
    // Left to random taps, nearly every video would be abandoned.
    if (desktop::PlaceholderAd::Current() && whims_.Range(0, 2) == 0) return FinishVideo();

    // The braces fix the order of the two draws, so a seed gives the same point with any compiler.
    const auto anywhere = [&] { return Screen::kSize * Vec2{whims_.Value(), whims_.Value()}; };
    // Of 100 rolls, 70 tap a control, 10 hold one, 6 tap anywhere, 9 drag, 4 turn the wheel and 1
    // goes away. Without controls the first 80 become taps anywhere too.
    const int roll = whims_.Range(0, 100);
    if (roll < 80 && !controls.empty()) {
        const Vec2 point = *controls[whims_.Range(0, static_cast<int>(controls.size()))].point;
        PressAt(point, roll < 70 ? 0 : whims_.Range(0.3f, 2.f));
    } else if (roll < 86) {
        PressAt(anywhere(), 0);
    } else if (roll < 95) {
        Drag({anywhere(), anywhere()});
    } else if (roll < 99) {
        Wheel(static_cast<float>(whims_.Range(-3, 4)));
    } else {
        // The exponent is drawn evenly, so absences of 10 to 100 s are as likely as those of
        // 10,000 to 100,000 s, which is over a day.
        Away(std::pow(10, whims_.Range(1.f, 5.f)));
    }
}

std::map<std::string, double> Driver::NegativeAmounts() {
    std::map<std::string, double> keys;
    for (const std::string& key : Prefs::Keys()) {
        const PrefValue& value = Prefs::Get(key);
        // Text and other kinds count as 0, so only int and float values can be listed.
        const double number = std::holds_alternative<int>(value)     ? std::get<int>(value)
                              : std::holds_alternative<float>(value) ? std::get<float>(value)
                                                                     : 0;
        if (number < 0) keys.emplace(key, number);
    }
    return keys;
}

void Driver::Call(std::string_view call) {
    Start();
    RunCalls(call);
    Step();
}

Sight Driver::Look() {
    Start();
    return {};
}

bool Driver::Shows(std::string_view text) {
    return std::ranges::any_of(Look().Texts(), [&](const Spot& spot) { return Contains(spot.text, text); });
}

Ref<Node> Driver::FindNode(std::string_view target) {
    Start();
    // Pending layout is settled first, so that the node's rectangle is up to date for the caller.
    Layout::Flush();
    return Sight::FindNode(target);
}

void Driver::Draw() {
    if (!Window::IsOpen()) Window::OpenOffscreen(options.shotSize);
    Renderer::DrawFrame();
    // As the game's own loop does: until the frame is finished, the renderer keeps all that it drew with.
    Window::Present();
    CheckExceptions();
}

void Driver::Shot(const Path& file) {
    Start();
    // The size counts only when the window is opened, by the first Shot or Draw. Shot steps no
    // frame, so it shows the game as the last action left it.
    if (!Window::IsOpen()) Window::OpenOffscreen(options.shotSize);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Renderer::Capture().SavePng(file);
    CheckExceptions();
}

}  // namespace drive
