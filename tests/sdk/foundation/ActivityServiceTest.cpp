/*
 * Checks how Core::Activity() answers Enter and Exit, using a fake state machine and a fake window
 * that the test controls. EnterState only notes a name, and the transition stays open until Arrive
 * makes that state active and announces it, while the window calls back at once. The answers
 * collect in one string, so their order and success are compared together.
 */
#include "sdk/foundation/activity/IActivityService.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/facade/IStateService.h"
#include "sdk/foundation/facade/IUIService.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora::ActivityTests {

template <class Self, class Interface>
struct FakeService : CoreService, Interface {
    // Self is the class that derives from this one, so each fake is described under its own type,
    // with the interface it replaces as a base and no required services.
    static void Describe(engine::TypeBuilder<Self>& type) {
        type.template Base<CoreService, Interface>().Attribute(RequiredServices<>());
    }
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

struct State : States::IState {
    explicit State(std::string name) : name(std::move(name)) {}
    std::string Identifier() const override { return name; }
    std::string name;
};

// A transition lasts until the test calls Arrive.
struct Machine : FakeService<Machine, States::IStateService> {
    void StartUp() override {}
    void ShutDown(Action done) override { done(); }
    bool IsStarted() const override { return started; }
    bool IsShuttingDown() const override { return false; }
    bool IsSwitchingState() const override { return !next.empty(); }
    void EnterState(const std::string& name) override { next = name; }
    void ExitState(const States::StatePtr& state) override {
        active = nullptr;
        state->Exited(*state);
    }
    void ProcessBackRequest() override {}
    void Arrive() {
        // The inner exchange empties next before the change is announced, so the machine no longer
        // counts as switching and a listener can ask for another state right away.
        const auto previous = std::exchange(active, std::make_shared<State>(std::exchange(next, {})));
        ActiveStateChanged(previous, States::StatePtr(active));
    }

    bool started = true;
    std::string next;
    States::StatePtr active;
};

struct Window : UI::IActivityWindow {
    bool IsVisible() const override { return visible; }
    bool IsHidden() const override { return !visible; }
    bool IsShowing() const override { return false; }
    bool IsHiding() const override { return false; }
    bool IsRegisteredInShowQueue() const override { return false; }
    bool IsRegisteredInHideQueue() const override { return false; }
    bool HandlesBackRequests() const override { return false; }
    void ProcessBackRequest() override {}
    void Show(Action success, Action fail) override { blocked ? fail() : Set(true, success); }
    void ShowWithoutTransition(Action success, Action) override { Set(true, success); }
    void Hide(Action success, Action) override { Set(false, success); }
    void HideWithoutTransition(Action success, Action) override { Set(false, success); }
    void Set(bool shown, const Action& success) {
        visible = shown;
        if (success) success();
    }

    bool visible = false;
    bool blocked = false;
};

struct Screen : FakeService<Screen, UI::IUIService> {
    std::vector<std::shared_ptr<UI::IWindow>> Windows() const override { return {window}; }
    std::shared_ptr<UI::IWindow> FocusedWindow() const override { return window; }
    std::shared_ptr<UI::IWindow> GetWindow(const std::string&) const override { return window; }
    void HideWindow(const std::shared_ptr<UI::IWindow>& shown) override { shown->Hide(); }

    std::shared_ptr<Window> window = std::make_shared<Window>();
};

class ActivityTest : public SdkTest {
protected:
    void StartWithFakes() {
        Register<Machine, Screen>();
        // The names must match the registered fakes, as the services are chosen by these strings.
        Configure(R"({"servicesFacade": {"servicesConfig": {"stateServiceType": "Velmora.ActivityTests.Machine",
                                                           "uiModuleType": "Velmora.ActivityTests.Screen"}}})");
        StartSdk();
        machine = Core::GetService<Machine>();
        window = Core::GetService<Screen>()->window;
    }
    void Enter() {
        Core::Activity()->Enter([this](bool success) { answers += success ? "E" : "e"; });
    }
    void Exit() {
        Core::Activity()->Exit([this](bool success) { answers += success ? "X" : "x"; });
    }

    std::shared_ptr<Machine> machine;
    std::shared_ptr<Window> window;
    std::string answers;  // A capital for success.
};

TEST_F(ActivityTest, SucceedsWithoutStatesOrWindowsButNotWithoutAnEnter) {
    StartSdk();
    Enter();
    Exit();
    Exit();
    EXPECT_EQ(answers, "EXx");
    EXPECT_TRUE(WasLogged("Trying to exit Activity when it was not entered."));
}

TEST_F(ActivityTest, NestedCallsAreAnsweredTogether) {
    StartWithFakes();
    Enter();
    Enter();
    EXPECT_EQ(answers, "");
    machine->Arrive();
    // One Exit for two Enters gets no answer and leaves the window open; the second Exit closes it
    // and answers both.
    Exit();
    EXPECT_EQ(answers, "EE");
    EXPECT_TRUE(window->visible);
    Exit();
    EXPECT_EQ(answers, "EEXX");
    EXPECT_FALSE(window->visible || machine->active);
}

TEST_F(ActivityTest, WaitsForTheMachineToStartUnlessExitedFirst) {
    StartWithFakes();
    machine->started = false;
    Enter();
    Exit();
    Enter();
    // Joining next to the answers also shows that no state was asked for yet, since its name would
    // follow "eX". The Exit made the waiting Enter fail and succeeded itself.
    EXPECT_EQ(answers + machine->next, "eX");
    machine->started = true;
    machine->StartSucceeded();
    EXPECT_EQ(machine->next, "activity");
}

TEST_F(ActivityTest, AnExitDuringTheTransitionWaitsAndANewEnterOverrulesIt) {
    StartWithFakes();
    Enter();
    Exit();
    // The new Enter fails the Exit that was waiting and one Enter is answered. After the next
    // Exit, Arrive fails the Enter still open and lets that Exit succeed.
    Enter();
    EXPECT_EQ(answers, "xE");
    Exit();
    machine->Arrive();
    EXPECT_EQ(answers, "xEeX");
    EXPECT_FALSE(window->visible || machine->active);
}

TEST_F(ActivityTest, ResumesAfterBeingPushedOutAndStillLeavesItsState) {
    StartWithFakes();
    Enter();
    machine->Arrive();
    // Passes a copy, because ExitState takes a reference and clears active before it uses the
    // state. Given active itself, it would dereference null.
    machine->ExitState(States::StatePtr(machine->active));
    EXPECT_FALSE(window->visible);

    machine->EnterState("menu");
    machine->Arrive();
    EXPECT_TRUE(window->visible);
    // Completes the state asked for while "menu" arrived. The window was already back before this,
    // but Exit still has to leave the state.
    machine->Arrive();
    Exit();
    EXPECT_EQ(answers, "EX");
    EXPECT_FALSE(window->visible || machine->active);
}

TEST_F(ActivityTest, ACancelledShowFailsTheEnterAndLeavesTheState) {
    StartWithFakes();
    // Makes Show call its fail action, which has to undo the state already entered as well as fail
    // the Enter.
    window->blocked = true;
    Enter();
    machine->Arrive();
    EXPECT_EQ(answers, "e");
    EXPECT_FALSE(machine->active);
}

}  // namespace Velmora::ActivityTests
