/*
 * Drops balls onto a floor and checks where they come to rest and which contacts are reported. The
 * fixture lays the floor, Ball adds a body with a circle, and waiting lets the simulation run.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class Physics2DTest : public EngineTest {
protected:
    // The floor's top is at y 0.5.
    Physics2DTest() { Scene::Add("Floor")->Add<BoxCollider2D>()->size = {20, 1}; }

    static Ref<Node> Ball(Vec3 position) {
        const auto ball = Scene::Add("Ball");
        ball->SetPosition(position);
        ball->Add<Rigidbody2D>();
        ball->Add<CircleCollider2D>();
        return ball;
    }
};

TEST_F(Physics2DTest, AHeldBodyFollowsItsNodeAndFallsWhenReleased) {
    const auto ball = Ball({0, 4, 0});
    ball->Get<Rigidbody2D>()->isKinematic = true;
    Wait(0.5);
    ball->SetPosition({3, 4, 0});
    Wait(0.5);
    EXPECT_EQ(ball->Position(), Vec3(3, 4, 0));

    ball->Get<Rigidbody2D>()->isKinematic = false;
    Wait(2);
    EXPECT_NEAR(ball->Position().x, 3, 0.01);
    // The circle's radius of 0.5 rests on the floor's top at 0.5, so the centre settles at 1.
    EXPECT_NEAR(ball->Position().y, 1, 0.03);
}

TEST_F(Physics2DTest, AGrowingBodyRisesWithoutTouchingAgain) {
    const auto ball = Ball({0, 0.6f, 0});
    int touches = 0;
    ball->Get<Collider2D>()->Touched.Add([&](Ref<Collider2D>) { ++touches; });
    for (int frame = 0; frame <= 60; ++frame) {
        // The scale runs from 0 to 2, so the radius ends at 1 and the centre at 1.5. Growth while
        // in contact must not count as a new touch.
        ball->SetLocalScale(Vec3(frame / 30.f));
        Step();
    }
    Wait(1);
    EXPECT_NEAR(ball->Position().y, 1.5, 0.03);
    EXPECT_EQ(touches, 1);
}

TEST_F(Physics2DTest, BothSidesHearOfAContactAndMayChangeTheWorld) {
    int heard = 0;
    for (const auto& ball : {Ball({0, 1, 0}), Ball({0, 3, 0})}) {
        // The ball is captured by value because the list it comes from ends with the loop.
        ball->Get<Collider2D>()->Touched.Add([&, ball](Ref<Collider2D> other) {
            if (!other.As<CircleCollider2D>()) return;
            ball->Destroy();
            // Only the first call adds a ball, so after both have destroyed theirs exactly one
            // body is left.
            if (++heard == 1) Ball({5, 3, 0});
        });
    }
    Wait(3);
    EXPECT_EQ(heard, 2);
    ASSERT_EQ(Scene::FindAll<Rigidbody2D>().Count(), 1);
    EXPECT_NEAR(Scene::FindActive("Ball")->Position().y, 1, 0.03);
}
