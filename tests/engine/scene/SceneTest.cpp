/*
 * Runs small scenes through the engine's static interface and checks when hooks, routines and
 * delayed calls take effect. Tests advance time by hand, a sixtieth of a second per frame, so
 * waits become countable frames. Probes and callbacks append to a journal owned by the fixture,
 * and comparing it as one string checks order as well as presence. Scenes, listeners and time are
 * static state, so they are reset after each test.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/core/Console.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes its hooks into a shared journal.
class Probe : public Component {
public:
    explicit Probe(std::string& journal) : journal_(journal) {}

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) { journal_ += GetNode()->Name() + ":" + hook + " "; }

    // The string belongs to the fixture, which outlives TearDown, so a hook run during the reset
    // can still write to it.
    std::string& journal_;
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Exceptions that the engine catches inside a routine show up here as messages.
        Console::AddListener([this](const LogEntry& entry) { logged.push_back(entry.message); });
    }
    void TearDown() override { ResetStatics(); }

    static void Step(int frames = 1) {
        while (frames-- > 0) Engine::Step(1.0 / 60);
    }
    static Ref<Component> NewComponent() { return Scene::Add("Host")->Add<Component>(); }
    std::string TakeJournal() { return std::exchange(journal, {}); }

    std::string journal;
    std::vector<std::string> logged;
};

TEST_F(SceneTest, CreatesEverythingBeforeAnythingStartsAndKeepsOnlyPersistentNodes) {
    Scene::SetBuilder([this](const std::string& name) {
        std::vector<std::unique_ptr<Node>> nodes;
        for (const char* suffix : {"1", "2"}) {
            nodes.emplace_back(std::make_unique<Node>(name + suffix))->Add<Probe>(journal);
        }
        return nodes;
    });
    Engine::BeforeFirstScene().Add([this] { journal += "before "; });
    Engine::AfterFirstSceneCreated().Add([this] { journal += "between "; });
    Engine::Start("a");
    // A phase covers both nodes before the next one begins, and "between" falls after enabling but
    // before starting.
    EXPECT_EQ(TakeJournal(), "before a1:create a2:create a1:enable a2:enable between a1:start a2:start ");

    const Ref<Node> kept = Scene::FindActive("a1");
    const Ref<Probe> lost = Scene::FindActive("a2")->Get<Probe>();
    kept->SetPersistent(true);
    // The change of scene waits for the next step, so lost is still valid right after this call.
    // The persistent a1 then stays without running a hook, and the two first-scene callbacks stay
    // silent.
    Scene::Load("b");
    EXPECT_TRUE(lost);
    Step();
    EXPECT_EQ(TakeJournal(), "a2:disable a2:destroy b1:create b2:create b1:enable b2:enable b1:start b2:start ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_THROW(lost->Enabled(), EmptyRefError);
}

TEST_F(SceneTest, AHiddenNodeIsCreatedWhenFirstShownAndFollowsItsParent) {
    const Ref<Node> parent = Scene::Add("parent");
    parent->SetActive(false);
    const Ref<Node> child = parent->AddChild("c");
    child->Add<Probe>(journal);
    Step();
    // Under a hidden parent even creation waits. A path from the root still finds the node, while
    // FindActive does not.
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_EQ(Scene::Root().FindChild("parent/c"), child);
    EXPECT_FALSE(Scene::FindActive("parent/c"));
    EXPECT_THROW(parent->Child("C"), std::out_of_range);

    parent->SetActive(true);
    // Showing runs create and enable at once, without a step; start waits for the next frame.
    EXPECT_EQ(TakeJournal(), "c:create c:enable ");
    Step();
    parent->SetActive(false);
    // Leaving the hidden parent enables the child again, with no second create or start.
    child->SetParent(nullptr);
    child->Destroy();
    Step();
    EXPECT_EQ(TakeJournal(), "c:start c:disable c:enable c:disable c:destroy ");
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveReparenting) {
    const Ref<Node> parent = Scene::Add("parent");
    const Ref<Node> child = parent->AddChild("child");
    child->SetLocalPosition(kForward);
    EXPECT_EQ(child->Position(), kForward);
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    // A turn of 90 degrees about y carries forward to right, and the doubled scale puts the child
    // two units away.
    EXPECT_LT(glm::distance(child->Position(), 2.f * kRight), 1e-5f);

    // The second argument keeps the pose in the world, so the parent's turn and the doubled
    // distance pass into the child's local values.
    child->SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child->LocalPosition(), 2.f * kRight), 1e-5f);
    EXPECT_NEAR(child->LocalEuler().y, 90, 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 35})), Vec3(340, 200, 35)), 1e-3f);
}

TEST_F(SceneTest, ARoutineRunsToItsFirstWaitAndEndsWithItsNode) {
    const Ref<Component> host = NewComponent();
    int ticks = 0;
    const RoutineHandle handle = host->StartRoutine([&]() -> Routine {
        for (;; ++ticks) co_await Seconds(0.5f);
    });
    // Half a second is 30 frames, so 29 leave the first wait unfinished. The next 31 make 60,
    // which completes two waits.
    Step(29);
    EXPECT_EQ(ticks, 0);
    Step(31);
    EXPECT_EQ(ticks, 2);

    // Disabling the component leaves its routine running. Hiding the node ends it for good, and
    // showing the node again does not revive it.
    host->SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());
    host->GetNode()->SetActive(false);
    host->GetNode()->SetActive(true);
    Step(60);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, ARoutineMayStopItselfFromInsideAnother) {
    const Ref<Component> host = NewComponent();
    // Named rather than passed as a temporary, because a coroutine lambda's captures live in the
    // lambda object, which must still exist when the body resumes.
    const auto inner = [&]() -> Routine {
        co_await NextFrame();
        // Stops the outer routine that awaits this one. The current code still runs to its next
        // wait, so "stopped" is written, but it is not resumed from there.
        host->StopRoutines("self");
        journal += "stopped ";
        co_await NextFrame();
        journal += "too far ";
    };
    host->StartRoutine([&]() -> Routine { co_await inner(); }, "self");
    Step(3);
    EXPECT_EQ(journal, "stopped ");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnRoutine) {
    const Ref<Component> host = NewComponent();
    const auto fail = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    host->StartRoutine([&]() -> Routine {
        co_await fail();
        journal += "too far ";
    });
    host->StartRoutine([&]() -> Routine {
        co_await RealSeconds(0.02f);
        journal += "other ";
    });
    // Real waits go on at scale zero: 0.02 seconds take two frames of about 0.0167, so three steps
    // are enough.
    Time::SetScale(0);
    Step(3);
    EXPECT_EQ(journal, "other ");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, DelayedCallsSurviveHidingButNotDestruction) {
    const Ref<Component> host = NewComponent();
    host->InvokeRepeating(0, 1, [this] { journal += "tick "; });
    host->Invoke(0.5f, [this] { journal += "cancelled "; }, "named");
    host->GetNode()->SetActive(false);
    EXPECT_TRUE(host->IsInvoking("named"));
    host->CancelInvoke("named");
    host->GetNode()->DestroyAfter(1.5f);
    // Ticks fall at 0 and 1 second, and the node goes at 1.5, before a third at 2. The 200 frames
    // last about 3.3 seconds, long enough for a stray tick to show.
    Step(200);
    EXPECT_EQ(journal, "tick tick ");
    EXPECT_FALSE(host);
}

}  // namespace
}  // namespace engine
