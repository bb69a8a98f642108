/*
 * Checks tweens by the values they leave on nodes after measured waits, and easings and curves by
 * direct evaluation. The tween tests share one node and a counter that completion callbacks raise,
 * so a callback that runs twice or wrongly shows up in the count. Time passes only through the
 * fixture's waits, which makes halfway values predictable.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Curve.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // Added while the fixture is being constructed, so whatever Scene::Add needs must be ready
    // once the base class constructor has run, before SetUp.
    Ref<Node> node = Scene::Add("Node");
    int completed = 0;
    std::function<void()> count = [this] { ++completed; };
};

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayAndEndsExactly) {
    Tween::MoveLocalX(node, 0.7f, 1).Delay(0.5f).OnComplete(count);
    Tween::MoveLocalY(node, 4, 2);
    Wait(0.25f);
    node->SetLocalPosition({0.1f, 0, 0});
    Wait(0.75f);
    // The start is read when the delay ends, after the move to 0.1. Half of the tween has then
    // run: 0.1 + 0.6 / 2 = 0.4.
    EXPECT_NEAR(node->LocalPosition().x, 0.4f, 1e-4);
    EXPECT_NEAR(node->LocalPosition().y, 2, 1e-4);
    Wait(0.5f);
    // Compared exactly, because the last frame must set the target itself and not a rounded blend.
    EXPECT_EQ(node->LocalPosition().x, 0.7f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, OnlyRealTimeAndInstantTweensCompleteWhileTimeStandsStill) {
    Time::SetScale(0);
    const Tween scaled = Tween::Scale(node, 2, 0.1f);
    Tween::DelayedCall(node, 0.1f, count).RealTime();
    Tween::DelayedCall(node, 0, count);
    // Even a call with no delay waits for an update instead of running inside DelayedCall.
    EXPECT_EQ(completed, 0);
    Wait(1);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(scaled.IsRunning());
}

TEST_F(TweenTest, LoopsRestartAndPingPongsReturn) {
    float looped = 0;
    Tween::Value(node, 0, 1, 1, [&](float value) { looped = value; }).Loop();
    Tween::Scale(node, 3, 1).PingPong(2).OnComplete(count);
    Wait(1.25f);
    EXPECT_NEAR(looped, 0.25f, 1e-4);
    // The second pass runs from 3 back to 1, and a quarter of it leaves 2.5. Two passes end at the
    // starting scale after 2 seconds.
    EXPECT_NEAR(node->LocalScale().x, 2.5f, 1e-4);
    Wait(1);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DoesNotCompleteOnceCancelledBrokenOrOrphaned) {
    const Ref<Node> doomed = Scene::Add("Doomed");
    const Ref<Component> component = doomed->Add<Component>();
    Tween::DelayedCall(node->Add<Component>(), 1, count);
    // Also stops tweens owned by the node's components. It has to come before the tweens below,
    // which it would cancel as well.
    Tween::CancelAll(node);
    EXPECT_FALSE(Tween::IsRunningOn(node));

    Tween::Scale(doomed, 2, 1).OnComplete(count);
    // The callback is tied to a component of the doomed node. The tween itself still reaches 2,
    // but its callback is dropped.
    Tween::Scale(node, 2, 1).OnComplete(component.Get(), count);
    Tween::Value(node, 0, 1, 1, [](float) { throw std::runtime_error("expected"); }).OnComplete(count);
    const Tween victim = Tween::DelayedCall(node, 1, count);
    // The handle is captured by value, and cancelling through the copy stops the same tween.
    Tween::DelayedCall(node, 0.5f, [=] { victim.Cancel(); });
    doomed->Destroy();
    Wait(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    // One exception in two seconds shows that the throwing tween ended at once instead of failing
    // again in each frame.
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(TweenTest, TurnsTheShorterWayAndPastTheVertical) {
    node->SetLocalEuler({0, 0, 350});
    Tween::RotateLocalZ(node, 30, 1);
    const Ref<Node> tilted = Scene::Add("Tilted");
    tilted->SetLocalEuler({0, 20, 0});
    Tween::RotateLocalX(tilted, 150, 1);
    Wait(0.5f);
    // From 350 to 30 the short way is 40 degrees upwards, so halfway is 370, which reads as 10.
    // The long way would pass 190.
    EXPECT_NEAR(node->LocalEuler().z, 10, 1e-2);
    Wait(0.5f);
    // Past the vertical the same rotation can be read back as other angles, so quaternions are
    // compared. The absolute value is needed because q and -q are one rotation.
    EXPECT_NEAR(std::abs(glm::dot(tilted->LocalRotation(), FromEuler({150, 20, 0}))), 1, 1e-4);
}

TEST_F(TweenTest, OverlappingShakesLeaveTheNodeInPlace) {
    Tween::Shake(node, {1, 1, 0}, 1);
    Wait(0.5f);
    EXPECT_NE(node->LocalPosition(), Vec3(0));
    // Starts while the first shake holds the node off its place. Taking that offset for the
    // resting position would leave the node displaced at the end.
    Tween::Shake(node, {1, 1, 0}, 1);
    Wait(1);
    EXPECT_NEAR(glm::length(node->LocalPosition()), 0, 1e-5);
}

TEST(EasingTest, EveryEasingRunsFromZeroToOneWithoutJumps) {
    for (int index = 0; index <= static_cast<int>(Easing::InOutElastic); ++index) {
        const auto easing = static_cast<Easing>(index);
        // A jump where two pieces of a formula meet would exceed 0.03 within one step of 0.001.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Ease(easing, t), Ease(easing, t + 0.001f), 0.03f) << index;
    }
    EXPECT_FLOAT_EQ(Ease(Easing::OutQuad, 0.5f), 0.75f);
    // The first half of this easing is 8t^4, and 8 / 256 is 0.03125.
    EXPECT_FLOAT_EQ(Ease(Easing::InOutQuart, 0.25f), 0.03125f);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve = Curve::Parse("0:0 0.1:1 0.9:1.01 1:0");
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(7), 0);
    // A plain smooth curve could bulge above the nearly level stretch between 1 and 1.01.
    for (float t = 0; t < 1; t += 0.01f) ASSERT_LE(curve.Evaluate(t), 1.01f);
    EXPECT_FLOAT_EQ(Curve::Parse("0:2 2:4").Evaluate(0.5f), 2.5f);
    EXPECT_THROW(Curve().Evaluate(0), std::logic_error);
    // A time without a value, a missing colon and a repeated time are all rejected.
    for (const char* text : {"0:1 1", "0,1", "1:0 1:1"}) EXPECT_THROW(Curve::Parse(text), std::invalid_argument);
}

}  // namespace
}  // namespace engine
