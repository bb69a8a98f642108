/*
 * Repeats a button's action faster and faster while it is held. TapAndHold creates the EventTest
 * and ties it to the trigger. A press adds Step to UIManager's myUpdate, which runs in each
 * update, and a release resets the hold and removes it.
 */
#include "game/presentation/hud/TapAndHold.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerHandler.h"
#include "game/presentation/hud/UIManager.h"

namespace game {

using namespace engine;

namespace {

// The pause halves after 4, 8 and 16 repeats.
float PauseAfter(int repeats) {
    if (repeats < 4) return 0.25f;
    if (repeats < 8) return 0.125f;
    return repeats < 16 ? 0.0625f : 0.03125f;
}

}  // namespace

void EventTest::OnPointerDown() {
    isActive = true;
    UIManager::Instance()->myUpdate.Add(this, &EventTest::Step);
}

void EventTest::OnPointerUp() {
    Reset();
    UIManager::Instance()->myUpdate.Remove(this, &EventTest::Step);
}

void EventTest::Reset() {
    isActive = false;
    time = 0;
    count = 0;
    defaultime = kFirstRepeat;
}

void EventTest::Step() {
    // Reset alone leaves Step in myUpdate, so this check keeps a broken hold quiet until the next
    // press.
    if (!isActive) return;
    time += Time::Delta();
    if (!Time::Reached(time, defaultime)) return;
    // Moves the due time on instead of restarting the clock: repeats fall due at 0.25, 0.5, 0.75
    // and 1 second, and then, with the count at 4, at 1.125.
    defaultime += PauseAfter(++count);
    // Runs last, so that an action which resets the hold leaves the counters at their start.
    if (action) action();
}

void UIManager::TapAndHold(ITapNHold& tapNHoldContext, const Ref<PointerTrigger>& eventTrigger1,
                           std::function<void()> action) {
    tapNHoldContext.eventTest = std::make_shared<EventTest>(eventTrigger1->GetNode()->Name());
    // The context's shared_ptr owns the hold, and the handlers capture a plain pointer. A second
    // call for the same context replaces the hold.
    EventTest* hold = tapNHoldContext.eventTest.get();
    hold->action = std::move(action);
    eventTrigger1->onDown.Add(hold, [hold](const PointerEvent&) { hold->OnPointerDown(); });
    eventTrigger1->onUp.Add(hold, [hold](const PointerEvent&) { hold->OnPointerUp(); });
    CurrTapNHold2.push_back(hold);
}

void UIManager::ResetTapAndHold2() {
    for (const Ref<EventTest>& hold : CurrTapNHold2) {
        if (hold) hold->Reset();
    }
}

void UIManager::ResetTapAndHold2(ITapNHold& tapNHoldContext) {
    if (tapNHoldContext.eventTest) tapNHoldContext.eventTest->Reset();
}

}  // namespace game
