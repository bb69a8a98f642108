/*
 * Opens Earth and checks how the view turns, zooms and reads gestures, and how objects are shaped
 * and placed on the planet. The camera hangs from a pivot, Rotate's CamParent, and swings round
 * the planet, so a turn is measured as the angle through which the pivot's forward direction moves
 * during an action. Speed, extra speed and the zoom flags are static in Rotate and shared by
 * whatever reads them, so a test sets them itself before it measures.
 */
#include "engine/assets/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/World.h"
#include "game/state/view/ChildRandomScale.h"
#include "game/state/view/Rotate.h"
#include "game/state/view/ScrollRotate.h"
#include "game/state/view/SwipeManager.h"
#include "tests/game/elements/EarthTest.h"

using namespace engine;
using namespace game;

namespace {

class PlanetViewTest : public EarthTest {
protected:
    // With the planet's own speed at zero, a measured turn comes from the test's action alone.
    // Otherwise the time that a drag takes would add degrees to it.
    PlanetViewTest() { Rotate::speed() = 0.f; }

    static Ref<Node> Pivot() { return Rotate::Instance()->CamParent; }
    // The angle between the forward directions before and after, from the sine (length of the
    // cross product) and cosine (dot product), which stays accurate for tiny angles. It has no
    // sign and ends at 180, so an action must turn less than half a circle, and a roll about the
    // forward axis goes unseen.
    static float DegreesTurnedBy(const std::function<void()>& action) {
        const Vec3 before = Pivot()->Forward();
        action();
        return glm::degrees(
            std::atan2(glm::length(glm::cross(before, Pivot()->Forward())), glm::dot(before, Pivot()->Forward())));
    }
    void DragBy(Vec2 way) { Drag({{360, 880}, Vec2(360, 880) + way}); }
};

TEST_F(PlanetViewTest, ThePlanetTurnsByItselfUnlessItIsHeldCoveredOrStopped) {
    Open();
    // Twelve steps make a fifth of a second, and the factor 5 turns the result into degrees per
    // second. Even the fastest case, 655, is a turn of 131 degrees here, within the 180 that
    // DegreesTurnedBy can tell.
    const auto inAFifth = [&] { return DegreesTurnedBy([&] { Step(12); }) * 5; };
    // Extra speed alone moves nothing while the base speed is 0. With a base of 15 the two add up
    // to 655.
    Rotate::ExtraSpeed = 640;
    EXPECT_NEAR(inAFifth(), 0, 0.1);
    Rotate::speed() = 15.f;
    EXPECT_NEAR(inAFifth(), 655, 0.1);
    Rotate::ExtraSpeed = 0;

    // A finger at height 560 misses the planet, which keeps turning at 15, while one at 880 holds
    // it still.
    for (const auto& [fingerHeight, speed] : {std::pair(560.f, 15), {880.f, 0}}) {
        InputFeed::Press(InputFeed::kMouse, {300, fingerHeight});
        Step(2);
        EXPECT_NEAR(inAFifth(), speed, 0.1);
        InputFeed::Release(InputFeed::kMouse, {300, fingerHeight});
        Step(2);
    }
    UIManager::Instance()->OpenSettingsScreen();
    EXPECT_NEAR(inAFifth(), 0, 0.1);
}

TEST_F(PlanetViewTest, TheSurfaceFollowsTheFingerWhicheverWayThePlanetHasTurned) {
    Open();
    for (float yaw : {0, 90, 180}) {
        for (Vec2 way : {Vec2(80, 0), Vec2(0, 80)}) {
            Pivot()->SetLocalEuler({0, yaw, 0});
            // A point on the side that faces the camera, fixed in the world before the drag. Since
            // the camera does the moving, the shift of this point on the canvas is what the player
            // sees the surface do.
            const Vec3 nearestPoint = Pivot()->Forward() * -0.55f;
            const Vec2 before = Camera::Main()->WorldToCanvas(nearestPoint);
            // A drag of 80 turns 16 degrees, 0.2 for each unit, sideways and upwards alike and
            // from each starting yaw.
            EXPECT_NEAR(DegreesTurnedBy([&] { DragBy(way); }), 16, 0.1);
            const Vec2 moved = Vec2(Camera::Main()->WorldToCanvas(nearestPoint)) - before;
            // Both vectors have length one, so a dot product above 0.99 means that the surface
            // moves within about 8 degrees of the finger's direction.
            EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(way)), 0.99f) << yaw;
        }
    }
}

TEST_F(PlanetViewTest, TheTutorialUnlocksTheDragAndThenThePinch) {
    Open();
    Saved<int>& lesson = TutorialProgress::Get().PinchNZoom;
    // Asking is doing: canDrag and canPinch perform the gesture, and one that succeeds can move
    // the lesson on. The order of the checks below is therefore part of the test.
    const auto canDrag = [&] { return DegreesTurnedBy([&] { DragBy({80, 0}); }) > 1; };
    const auto canPinch = [&] {
        const float before = Camera::Main()->fieldOfView;
        Wheel(1);
        Wait(0.5);
        return Camera::Main()->fieldOfView < before;
    };
    lesson = 0;
    EXPECT_FALSE(canDrag() || canPinch());
    lesson = 1;
    EXPECT_FALSE(canPinch());
    // The successful drag takes the lesson from 1 to 2, which locks dragging again and opens the
    // pinch.
    EXPECT_TRUE(canDrag());
    EXPECT_EQ(lesson, 2);
    EXPECT_TRUE(UIManager::Instance()->pinchnzoomObj->Active());
    EXPECT_FALSE(canDrag());
    // Pinches twice, so that the event count below also shows that the step is reported once and
    // not for each pinch.
    EXPECT_TRUE(canPinch() && canPinch());
    EXPECT_EQ(lesson, 3);
    EXPECT_EQ(Prefs::GetInt("world3TutorialLevel3"), 1);
    EXPECT_EQ(std::ranges::count(Events(), "world_1:tutorial:step_3"), 1);
}

TEST_F(PlanetViewTest, APinchStopsAtBothEndsFadesTheCardsAndEndsACloseUp) {
    Open();
    const Ref<Image> card = Earth()->Elements[0]->bgImg;
    // Far more wheel than the zoom range holds, so the view has to stop at its near end. The 30
    // back outweigh these 20 and test the far end, 60, in the same way.
    Wheel(20);
    Wait(1);
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 60 - ScrollRotate::Instance()->zoomInOutVal);
    EXPECT_NEAR(Camera::Main()->GetNode()->LocalPosition().y, -0.35f, 0.02f);
    EXPECT_EQ(card->color.a, 0);
    Rotate::IsTemporaryRotationOff = true;
    Wheel(-30);
    Wait(1);
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_EQ(card->color.a, 1);
    EXPECT_FALSE(*Rotate::IsTemporaryRotationOff);

    for (const auto& [preset, height] : {std::pair(6, -0.47f), {0, -0.925f}, {9, InfoOf(World::Earth).closeUpHeight}}) {
        Rotate::Instance()->ToggleZoom(preset);
        EXPECT_EQ(Camera::Main()->GetNode()->LocalPosition().y, height);
        // IsZoomedIn is read after the toggle, so each preset is held to the field of view that
        // belongs to the state it has just set.
        EXPECT_EQ(Camera::Main()->fieldOfView, *Rotate::IsZoomedIn ? 20 : 60);
    }
}

TEST_F(PlanetViewTest, AGestureIsASwipeALongPressOrNothing) {
    Open();
    std::vector<SwipeDirection> swipes;
    int longPresses = 0;
    const Ref<SwipeManager> gestures = Scene::Add("Gestures")->Add<SwipeManager>();
    gestures->onSwipe.Add([&](SwipeAction action) { swipes.push_back(action.direction); });
    gestures->onLongPress.Add([&](SwipeAction) { ++longPresses; });
    for (Vec2 way : {Vec2(99, 0), Vec2(0, -120), Vec2(5, -120), Vec2(100, 100), Vec2(-120, 0)}) DragBy(way);
    Hold("360,880", 1.2);
    using enum SwipeDirection;
    // Five drags give four swipes, so one of them reports nothing, and the hold adds none. Upwards
    // is positive: (100, 100) is UpRight and a drag towards -120 is Down.
    EXPECT_THAT(swipes, testing::ElementsAre(None, Down, UpRight, Left));
    EXPECT_EQ(longPresses, 1);
}

TEST_F(PlanetViewTest, TheMaterialsNameDecidesAnObjectsDepth) {
    Open();
    const Ref<ChildRandomScale> shapes = Scene::Add("Shapes")->Add<ChildRandomScale>();
    // Both ends of each range are equal, so the depth is known exactly: 2 for water, 3 for land
    // and 4 for plants.
    shapes->waterZ = Vec2(2), shapes->landZ = Vec2(3), shapes->plantZ = Vec2(4);
    const struct {
        const char* name;
        // The first number is the depth that ScaleUpdate returns at once, the second the one the
        // node has after the wait. For "fish_water_mat" they differ, 4 and then 2, and for
        // "algae_mat" the node keeps its scale of 1.
        float placed, prepared;
    } cases[] = {{"land_mat", 3, 3},  {"My PLANT_WATER_MAT 2", 2, 2},
                 {"water_mat", 4, 4}, {"fish_water_mat", 4, 2},
                 {"algae_mat", 4, 1}, {"", 4, 4}};
    for (const auto& [name, placed, prepared] : cases) {
        const Ref<Material> material = Resources::Create<Material>();
        material->SetName(name);
        EXPECT_EQ(shapes->ScaleUpdate(material), Vec3(1, 1, placed)) << name;
        shapes->transforms.push_back(Scene::Add(name));
        shapes->transforms.back()->Add<MeshRenderer>()->SetMaterial(material);
    }
    Wait(2.1);
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(shapes->transforms[i]->LocalScale().z, cases[i].prepared) << cases[i].name;
}

TEST_F(PlanetViewTest, SlotsPointOutwardsAndTheLandHangsTogether) {
    Open({{"Land", 1500}, {"Soil", 1500}});
    const NodeList& land = Earth()->LandObjects;
    ASSERT_EQ(land.Count(), 1500);
    EXPECT_EQ(Earth()->WaterObjects.Count(), 2556);
    EXPECT_EQ(Earth()->TropoSphereObjects.Count(), 216);

    std::vector<Vec3> places;
    for (const Ref<Node>& slot : land) {
        places.push_back(slot->Position());
        // A dot product above 0.999 allows a tilt of less than 3 degrees from the line that runs
        // from the centre through the slot.
        ASSERT_GT(glm::dot(slot->Forward(), glm::normalize(slot->Position())), 0.999f);
        ASSERT_TRUE(slot->Get<MeshRenderer>()->IsLive()) << "a model keeps its tile";
    }
    const auto isInland = [&](Vec3 place) {
        // The place counts itself at distance 0, so five means at least four neighbours closer
        // than 0.04.
        return std::ranges::count_if(places, [&](Vec3 other) { return glm::distance(place, other) < 0.04f; }) >= 5;
    };
    int inland = 0;
    // Samples every fifteenth slot, 100 in all, of which more than 60 must be inland. Land
    // scattered slot by slot would have too few close neighbours.
    for (int i = 0; i < 1500; i += 15) inland += isInland(places[i]);
    EXPECT_GT(inland, 60);
}

}  // namespace
