/*
 * Feeds raw pointer, wheel and key events into InputFeed and checks what Input then reports frame
 * by frame. Events wait in the feed until Step() runs a frame, so the tests feed first, step, then
 * assert.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameStillBeginsAndEnds) {
    for (int click = 0; click < 2; ++click) {
        InputFeed::Press(0, {10, 10});
        InputFeed::Release(0, {14, 10});
    }
    // Both clicks were queued before the first frame, yet press and release get a frame each: four
    // frames, and no touch in the fifth.
    for (int click = 0; click < 2; ++click) {
        Step();
        EXPECT_TRUE(Input::PointerDown());
        EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
        Step();
        EXPECT_TRUE(Input::PointerUp());
        EXPECT_EQ(Input::GetTouch(0).delta, Vec2(4, 0));
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndLosingFocusCancels) {
    InputFeed::Press(0, {0, 0});
    Step();
    InputFeed::Move(0, {5, 0});
    InputFeed::Move(0, {5, 7});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the previous frame's (0, 0) to the latest position, not from the move before
    // it, which would give (0, 7).
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(5, 7));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::CancelAll();
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, TheWheelIsAPinchAndNeverThePointer) {
    const auto spreadOf = [](float notches) {
        InputFeed::Wheel(notches);
        float spread = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            EXPECT_FALSE(Input::PointerDown() || Input::PointerHeld() || Input::PointerUp());
            if (Input::TouchCount() == 0) continue;
            const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
            // Position minus delta is where a finger was one frame ago, so this adds the growth of
            // the gap between the two.
            spread += glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
        }
        EXPECT_EQ(Input::TouchCount(), 0);
        return spread;
    };
    const float notch = spreadOf(1);
    EXPECT_GT(notch, 0);
    // Ten notches back must shrink the gap ten times as far as one notch widened it.
    EXPECT_NEAR(spreadOf(-10), -10 * notch, 1);
}

TEST_F(InputTest, ControlAndADigitHoldThatManyFingers) {
    InputFeed::KeyDown(Key::Control);
    InputFeed::KeyDown(KeyOf('4'));
    Step(3);
    EXPECT_EQ(Input::TouchCount(), 4);
    InputFeed::KeyUp(KeyOf('4'));
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
