/*
 * Turns touches and the wheel into calls on pointer handlers. Once a frame Dispatch walks the
 * touches: a new one makes a Press, which hit-tests the canvases and tells the handlers it lands
 * on, and later ones find that Press by finger, move it and end it. The shared state keeps these
 * presses between frames, along with the live event systems, the first of which sets the drag
 * threshold.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Static.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

using Handlers = std::vector<Ref<PointerHandler>>;

// The live handlers that pass the test on the nearest node, from this one upwards, that has any.
template <class Test>
Handlers Nearest(Ref<Node> node, Test test) {
    // A node is searched to its end before the climb goes on, so several handlers on it share an
    // event. If they all refuse, the parent is asked.
    Handlers found;
    for (; node && found.empty(); node = node->Parent()) {
        for (const auto& component : node->ComponentSpan()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsLive() && std::invoke(test, *handler)) found.push_back(handler);
        }
    }
    return found;
}

// Handlers found together sit on one node, so the first speaks for the list.
Ref<Node> NodeOf(const Handlers& handlers) {
    return handlers.empty() || !handlers.front() ? nullptr : handlers.front()->GetNode();
}

// One finger, from its press to its release.
class Press {
public:
    explicit Press(const Touch& touch)
        : event_{touch.finger, touch.position, {0, 0}, touch.position},
          hit_(Canvas::HitTest(touch.position)),
          pressed_(Nearest(hit_, &PointerHandler::WantsPresses)) {
        // Comes before OnPointerDown, and does not ask whether the handler wants presses.
        for (Ref<Node> node = hit_; node; node = node->Parent()) {
            if (const auto handler = node->Find<PointerHandler>()) handler->OnPressWithin();
        }
        Send(pressed_, &PointerHandler::OnPointerDown);
    }

    void Follow(const Touch& touch, float dragThreshold) {
        event_.position = touch.position;
        event_.delta = touch.delta;
        if (touch.delta == Vec2(0, 0)) return;
        // Measured from the press and not from the last move, so slow movement adds up. With a
        // threshold of 12, being 9 off on both axes gives 12.7 and starts a drag.
        const Vec2 travel = event_.position - event_.pressPosition;
        if (dragged_.empty() && glm::length(travel) > dragThreshold) BeginDrag(travel);
        Send(dragged_, &PointerHandler::OnDrag);
    }

    void Release() {
        const Ref<Node> node = NodeOf(pressed_);
        // Decided before Cancel, whose handlers may change the tree.
        const bool clicks =
            node && dragged_.empty() && EventSystem::PressTarget(Canvas::HitTest(event_.position)) == node;
        Cancel();
        if (clicks) Send(pressed_, &PointerHandler::OnPointerClick);
    }

    void Cancel() {
        Send(pressed_, &PointerHandler::OnPointerUp);
        Send(dragged_, &PointerHandler::OnEndDrag);
    }

private:
    void BeginDrag(Vec2 direction) {
        dragged_ = Nearest(hit_, [&](const PointerHandler& handler) { return handler.WantsDrag(direction); });
        if (dragged_.empty()) return;
        // When another node takes the drag, as a list may from a button in it, the pressed one is
        // let go. Emptying pressed_ keeps Release from sending it a second OnPointerUp or a click.
        if (NodeOf(dragged_) != NodeOf(pressed_)) Send(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp);
        Send(dragged_, &PointerHandler::OnBeginDrag);
    }

    void Send(const Handlers& handlers, void (PointerHandler::*message)(const PointerEvent&)) const {
        for (const auto& handler : handlers) {
            if (handler) Guard("the pointer on " + handler->Description(), [&] { (*handler.*message)(event_); });
        }
    }

    PointerEvent event_;
    Ref<Node> hit_;
    Handlers pressed_;
    Handlers dragged_;
};

struct State {
    std::vector<Ref<EventSystem>> live;
    std::map<int, Press> presses;
    bool wasLive = false;
};
Static<State> state;

void Route(const Touch& touch, float dragThreshold) {
    auto& presses = state->presses;
    if (touch.phase == TouchPhase::Began) {
        presses.insert_or_assign(touch.finger, Press(touch));
    } else if (const auto press = presses.find(touch.finger); press != presses.end()) {
        // Runs for the final touch too, so a last movement can still become a drag and rule out
        // the click.
        press->second.Follow(touch, dragThreshold);
        if (touch.phase == TouchPhase::Ended) press->second.Release();
        if (touch.phase == TouchPhase::Canceled) press->second.Cancel();
        if (touch.IsOver()) presses.erase(press);
    }
}

void RouteWheel() {
    const Handlers handlers = Nearest(Canvas::HitTest(Input::PointerPosition()), &PointerHandler::WantsWheel);
    // The wheel is taken only once a handler wants it, and the first one alone gets it.
    if (!handlers.empty()) Guard("the wheel", [&] { handlers.front()->OnWheel(Input::TakeWheel()); });
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    return state->live.empty() ? nullptr : state->live.front();
}

Ref<Node> EventSystem::PressTarget(Ref<Node> hit) {
    return NodeOf(Nearest(std::move(hit), &PointerHandler::WantsPresses));
}

void EventSystem::Dispatch() {
    const Ref<EventSystem> current = Current();
    if (std::exchange(state->wasLive, bool(current)) && !current) {
        // On the frame after the last event system goes, open presses get OnPointerUp and
        // OnEndDrag but no click.
        for (auto& [finger, press] : std::exchange(state->presses, {})) press.Cancel();
    }
    for (const Touch& touch : Input::Touches()) {
        if (!touch.simulated) Route(touch, current ? current->dragThreshold : kUsualDragThreshold);
    }
    if (Input::Wheel() != 0) RouteWheel();
}

void EventSystem::OnEnable() {
    state->live.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(state->live, [this](const Ref<EventSystem>& system) { return !system || system == this; });
}

}  // namespace engine
