/*
 * Collects input reports between frames and turns them into one picture for each frame. The feed
 * functions queue finger events and gather keys, text and wheel turns in `next`; BeginFrame ages
 * the touches, moves `next` into `now`, applies the queue and then plays the simulated fingers.
 * The queries read the result, and TakeWheel also uses it up. All of it lives in one State without
 * a lock, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/core/Static.h"
#include "engine/input/InputFeed.h"

namespace engine {
namespace {

// Simulated fingers have negative numbers: -1 and -2 for the pinch, -10 down to -18 for a chord.
// PlayChord ends every touch from -10 downwards, so other fingers must stay above that.
constexpr int kPinchFinger = -1;
constexpr int kChordFinger = -10;
constexpr Vec2 kGestureCentre{Screen::kWidth / 2, Screen::kHeight * 0.7f};

constexpr float kSpreadPerNotch = 160;
constexpr float kFirstSpread = 240;
constexpr float kLeastSpread = 40;
// Each frame plays this share of the distance still to go, so that a notch glides instead of jumping.
constexpr float kPinchEasing = 0.25f;
// Easing alone would never arrive. With less than 16 units to go, a quarter is smaller than this
// step, so the rest is played in steps of 4 and ends at exactly zero.
constexpr float kLeastPinchStep = 4;

struct FingerEvent {
    TouchPhase phase;
    int finger;
    Vec2 position;
};

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

// What arrives between two frames and lasts for one.
struct Impulses {
    Keys down, up;
    std::string text;
    float wheel = 0;
};

struct State {
    std::deque<FingerEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointer = Screen::kSize / 2.f;
    Impulses now, next;
    Keys held;
    float spreadToGo = 0;

    Touch* Find(int finger) {
        auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    // Touches are listed in the order they began. When the oldest ends while a second finger is
    // down, that one is the pointer from the next frame on, without a PointerDown.
    const Touch* Pointer() const {
        auto found = std::ranges::find(touches, false, &Touch::simulated);
        return found == touches.end() ? nullptr : &*found;
    }

    void AgeTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {0, 0};
        }
    }

    // False when the event has to wait a frame, so that no beginning or end of a touch goes unseen.
    bool Apply(const FingerEvent& event) {
        Touch* touch = Find(event.finger);
        if (!touch) {
            // Moves and releases of a finger that is not down start nothing; the mouse's still
            // place the pointer.
            if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.phase, event.position});
            if (event.finger == InputFeed::kMouse) pointer = event.position;
            return true;
        }
        // A press and a release reported between the same two frames show as Began in one frame
        // and Ended in the next. The waiting event holds back all that follow it, whatever their
        // finger, which keeps the order.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        if (event.phase == TouchPhase::Canceled) {
            touch->phase = event.phase;
            return true;
        }
        // Moves within a frame add up: 5 and then 3 units give a delta of 8.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.phase == TouchPhase::Ended) {
            touch->phase = event.phase;
        } else if (touch->delta != Vec2(0, 0)) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }

    void Simulate(int finger, Vec2 position) {
        touches.push_back({.finger = finger, .position = position, .simulated = true});
    }

    // The first finger rests, so that nothing takes the pinch for a swipe.
    void PlayPinch() {
        Touch* resting = Find(kPinchFinger);
        Touch* moving = Find(kPinchFinger - 1);
        if (!resting) {
            // Any touch, even one of a chord, discards the turn of the wheel.
            if (!touches.empty()) spreadToGo = 0;
            if (spreadToGo == 0) return;
            Simulate(kPinchFinger, kGestureCentre - Vec2(kFirstSpread / 2, 0));
            Simulate(kPinchFinger - 1, kGestureCentre + Vec2(kFirstSpread / 2, 0));
        } else if (spreadToGo == 0 || Pointer()) {
            resting->phase = moving->phase = TouchPhase::Ended;
        } else {
            // A notch of 160 units is played as 40, 30, 22.5 and so on. The minimum keeps the last
            // step from overshooting.
            const float distance = std::abs(spreadToGo);
            const float step =
                std::copysign(std::min(distance, std::max(distance * kPinchEasing, kLeastPinchStep)), spreadToGo);
            spreadToGo -= step;
            moving->phase = TouchPhase::Moved;
            moving->delta = {step, 0};
            moving->position.x = std::max(moving->position.x + step, resting->position.x + kLeastSpread);
        }
    }

    int ChordFingers() const {
        // A digit tapped between two frames is no longer held, but its press still starts a chord,
        // which ends in the next frame.
        const Keys keys = held | now.down;
        if (!keys[static_cast<int>(Key::Control)]) return 0;
        for (int fingers = 2; fingers <= 9; ++fingers) {
            if (keys['0' + fingers]) return fingers;
        }
        return 0;
    }

    // The number of fingers is fixed when the chord starts: going from 3 to 4 without a gap keeps
    // three.
    void PlayChord() {
        const int fingers = ChordFingers();
        if (fingers > 0 && !Find(kChordFinger)) {
            for (int i = 0; i < fingers; ++i)
                Simulate(kChordFinger - i, kGestureCentre + Vec2(60 * i - 30 * fingers, 0));
        } else if (fingers == 0) {
            for (Touch& touch : touches) {
                if (touch.finger <= kChordFinger) touch.phase = TouchPhase::Ended;
            }
        }
    }
};

Static<State> state;

bool Has(const Keys& keys, Key key) {
    return keys.test(static_cast<std::size_t>(key));
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return state->touches;
}

bool Input::PointerDown() {
    const Touch* pointer = state->Pointer();
    return pointer && pointer->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    const Touch* pointer = state->Pointer();
    return pointer && !pointer->IsOver();
}

bool Input::PointerUp() {
    const Touch* pointer = state->Pointer();
    return pointer && pointer->IsOver();
}

Vec2 Input::PointerPosition() {
    return state->pointer;
}
float Input::Wheel() {
    return state->now.wheel;
}
// The pinch receives `now.wheel` only when the next frame begins, so clearing it here is in time.
float Input::TakeWheel() {
    return std::exchange(state->now.wheel, 0.f);
}
bool Input::KeyDown(Key key) {
    return Has(state->now.down, key);
}
// Unlike presses and releases, this changes as soon as the key is reported.
bool Input::KeyHeld(Key key) {
    return Has(state->held, key);
}
bool Input::KeyUp(Key key) {
    return Has(state->now.up, key);
}
const std::string& Input::TypedText() {
    return state->now.text;
}

void InputFeed::Press(int finger, Vec2 position) {
    state->queue.push_back({TouchPhase::Began, finger, position});
}
void InputFeed::Move(int finger, Vec2 position) {
    state->queue.push_back({TouchPhase::Moved, finger, position});
}
void InputFeed::Release(int finger, Vec2 position) {
    state->queue.push_back({TouchPhase::Ended, finger, position});
}
void InputFeed::Wheel(float notches) {
    state->next.wheel += notches;
}
void InputFeed::Text(std::string_view utf8) {
    state->next.text += utf8;
}

void InputFeed::KeyDown(Key key) {
    state->held.set(static_cast<std::size_t>(key));
    state->next.down.set(static_cast<std::size_t>(key));
}

void InputFeed::KeyUp(Key key) {
    state->held.reset(static_cast<std::size_t>(key));
    state->next.up.set(static_cast<std::size_t>(key));
}

// Events still queued are dropped, even presses not yet shown. Touches stay listed until
// BeginFrame shows them as Canceled, and held keys count as released in the next frame.
void InputFeed::CancelAll() {
    State& input = *state;
    input.queue.clear();
    for (const Touch& touch : input.touches) {
        if (!touch.simulated) input.queue.push_back({TouchPhase::Canceled, touch.finger, touch.position});
    }
    input.next.up |= std::exchange(input.held, {});
}

void InputFeed::BeginFrame() {
    State& input = *state;
    input.spreadToGo += input.now.wheel * kSpreadPerNotch;
    input.now = std::exchange(input.next, {});

    // Has to come before the queue: it turns last frame's Began into Stationary, and until then
    // Apply accepts nothing for that touch.
    input.AgeTouches();
    while (!input.queue.empty() && input.Apply(input.queue.front())) input.queue.pop_front();
    if (const Touch* pointer = input.Pointer()) input.pointer = pointer->position;
    // Runs after the queue, so that a real touch stops the pinch in the very frame it begins.
    input.PlayPinch();
    input.PlayChord();
}

}  // namespace engine
