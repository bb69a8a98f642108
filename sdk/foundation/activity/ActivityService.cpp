/*
 * Turns a count of enters and exits into one run through a state and a window. The first Enter
 * asks the machine for the state, and control comes back in StatesOnActiveStateChanged, which
 * takes hold of the state and shows the window. The last Exit lets go of the state, hides the
 * window and leaves the state from the window's callback. When the machine is not ready, a flag
 * records what is owed and a later event from the machine settles it. Callbacks gather in two
 * delegates, one for enters and one for exits, and each is answered as a whole.
 */
#include "sdk/foundation/activity/ActivityService.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/facade/IPluginsService.h"
#include "sdk/foundation/facade/IUIService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora {
namespace {

using States::StatePtr;

// Null without a UI service or when it gives no window. Callers take that as nothing to show or
// hide, not as a failure.
std::shared_ptr<UI::IActivityWindow> FindWindow() {
    const auto ui = Core::GetService<UI::IUIService>();
    return ui ? ui->GetWindow<UI::IActivityWindow>() : nullptr;
}

std::string NameOf(const StatePtr& state) {
    return state ? state->Identifier() : "";
}

void Leave(const StatePtr& state) {
    if (const auto states = Core::States(); states && state) states->ExitState(state);
}

// A callback for a window, which may answer after the service has gone.
template <class Method, class... Args>
Action Weakly(ActivityService* service, Method method, Args... args) {
    // The arguments are copied into the callback, so OnHidden gets the state held when the hide
    // began, even though activityState_ has been cleared since.
    return [=, self = engine::Ref(service)] {
        if (self) std::invoke(method, *self, args...);
    };
}

}  // namespace

void ActivityConfig::Describe(engine::TypeBuilder<ActivityConfig>& type) {
    type.Base<ConfigNode>().Field("activityStateKey", &ActivityConfig::activityStateKey);
}

void IActivityService::Describe(engine::TypeBuilder<IActivityService>& type) {
    type.Base<IAsyncCoreService>()
        .Attribute(ServiceTypeKeyAttribute::Slot("activityModuleType", "Velmora.ActivityService"))
        .Attribute(Initialization::kEssentialService);
}

void ActivityService::Describe(engine::TypeBuilder<ActivityService>& type) {
    type.Base<AsyncCoreService, IActivityService>().Attribute(RequiredServices<>());
}

void ActivityService::OnInitialize(ResultCallback done) {
    config_ = Core::Config()->GetDeserializedPropertyTree<ActivityConfig>(ActivityConfig::ConfigKey);
    entered_ = {};
    if (const auto states = Core::States()) {
        states->ActiveStateChanged.Add(this, &ActivityService::StatesOnActiveStateChanged);
        states->StartSucceeded.Add(this, &ActivityService::StatesOnStartSucceeded);
    }
    if (const auto plugins = Core::Plugins()) {
        // Touch blocking by plugins goes into the same count as direct calls: a DisableAllTouches
        // during one open Enter makes 2, and an EnableAllTouches brings it back to 1.
        plugins->System().DisableAllTouches.Add(this, [this] { Enter(); });
        plugins->System().EnableAllTouches.Add(this, [this] { Exit(); });
    }
    done(true);
}

void ActivityService::OnDeinitialize(Action done) {
    if (const auto states = Core::States()) {
        states->ActiveStateChanged.RemoveAll(this);
        states->StartSucceeded.RemoveAll(this);
    }
    if (const auto plugins = Core::Plugins()) {
        plugins->System().DisableAllTouches.RemoveAll(this);
        plugins->System().EnableAllTouches.RemoveAll(this);
    }
    done();
}

void ActivityService::Enter(bool withTransition, ResultCallback callback) {
    Log::Info("Activity Enter");
    enterWithTransition_ = withTransition;
    entered_.Raise();

    // An exit is waiting for the state to arrive, and this enter calls it off: the exit's
    // callbacks get false, and the arriving state will show the window as usual. This caller gets
    // true at once, before the window is up.
    if (std::exchange(isAwaitingStateTransitionDuringExit_, false)) {
        AnswerExitCallbacks(false);
        if (callback) callback(true);
    } else if (entered_.Value() > 1) {
        Log::InfoFormat("Activity was already entered. Raising entered state to '{0}'", entered_.Value());
        if (isEntering_) {
            enterCallbacks_.Add(std::move(callback));
        } else if (callback) {
            callback(true);
        }
    } else {
        isEntering_ = true;
        enterCallbacks_.Add(std::move(callback));
        if (Core::States()) return EnterActivityStateWhenPossible();
        ShowWindow();
    }
}

void ActivityService::EnterActivityStateWhenPossible() {
    const auto states = Core::States();
    if (states->IsShuttingDown()) {
        Log::Warning(
            "Activity attempting to enter activity state while state machine is shutting down. This is a prohibited "
            "action.");
        // StatesOnStartSucceeded tries again when the machine next starts.
        isAwaitingStateMachineStartup_ = true;
    } else if (!states->IsStarted()) {
        Log::Info("Activity awaiting for state machine startup.");
        isAwaitingStateMachineStartup_ = true;
    } else if (states->IsSwitchingState()) {
        Log::Info("Activity awaiting for end of state transition.");
        isAwaitingStateTransition_ = true;
    } else {
        EnterActivityState();
    }
}

void ActivityService::EnterActivityState() {
    const std::string& key = config_->activityStateKey;
    if (key.empty()) return Log::Error("Activity State in activity config is not configured. Check ActivityConfig.");
    Log::InfoFormat("Enter ActivityState '{0}'", key);
    Core::States()->EnterState(key);
}

void ActivityService::ShowWindow() {
    const auto window = FindWindow();
    if (!window || window->IsVisible()) {
        Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
        // A visible window counts as shown. After an aborted state, ResumeAfterTransition shows
        // the window before the state is back, and the show that follows the state can end here.
        return OnShown();
    }
    Log::Info("Activity show ActivityWindow");
    const Action success = Weakly(this, &ActivityService::OnShown);
    const Action failure = Weakly(this, &ActivityService::OnShowCancelled);
    if (enterWithTransition_) return window->Show(success, failure);
    window->ShowWithoutTransition(success, failure);
}

void ActivityService::OnShowCancelled() {
    // With a state machine, no held state means that the show was cut short by the state's own end.
    if (Core::States() && !activityState_) return;
    if (IsEntered()) {
        Log::Error(
            "Something is interfering with ActivityWindow while Activity is using it. This should never happen!");
        FinishEntering(false);
    }
    // ReleaseState runs before Leave and drops the Exited handler, so leaving the state here is
    // not mistaken for an abort by OnActivityStateExited.
    Leave(ReleaseState());
}

void ActivityService::FinishEntering(bool result) {
    Log::InfoFormat("Activity finish entering with result '{0}'", result);
    isEntering_ = false;
    // The delegate is swapped for an empty one before the call, so what a callback adds by
    // entering again goes to a fresh list and is not answered with this result.
    std::exchange(enterCallbacks_, {})(result);
}

void ActivityService::Exit(bool withTransition, ResultCallback callback) {
    Log::Info("Activity Exit");
    // Added before the count goes down, so that an unmatched exit is told false and a nested one
    // stays queued for the last. After two enters, the first exit leaves 1 and returns; the second
    // leaves 0 and goes on.
    exitCallbacks_.Add(std::move(callback));
    if (!ReleaseOneEnter()) return;
    if (IsEntered()) {
        return Log::InfoFormat("Activity entered state released. Current entered state is '{0}'", entered_.Value());
    }

    lastExitStateWithTransition_ = withTransition;
    // Without this, a later enter that waits for a transition would be taken for a resumed one and
    // show the window before its state.
    wasActivityStateAborted_ = false;
    const auto states = Core::States();
    if (std::exchange(isAwaitingStateMachineStartup_, false)) {
        GiveUpWaitingEnter("Exit Activity during state during state machine startup wait");
    } else if (std::exchange(isAwaitingStateTransition_, false)) {
        GiveUpWaitingEnter("Exit Activity during state transition wait");
    } else if (activityState_ || !states || !states->IsSwitchingState()) {
        HideWindowAndLeaveState(withTransition);
    } else {
        // The state is still on its way in and is not held yet, so OnActivityStateBecameActive
        // finishes this exit.
        isAwaitingStateTransitionDuringExit_ = true;
    }
}

bool ActivityService::ReleaseOneEnter() {
    try {
        entered_.Release();
        return true;
    } catch (const Exception& error) {
        AnswerExitCallbacks(false);
        Log::ErrorFormat("Trying to exit Activity when it was not entered.\n {0}", error.what());
        return false;
    }
}

void ActivityService::GiveUpWaitingEnter(const char* message) {
    Log::Info(message);
    // An enter that succeeded and then lost its state also waits for a transition. Its callbacks
    // have had their answer, so isEntering_ is false then.
    if (isEntering_) FinishEntering(false);
    AnswerExitCallbacks(true);
}

void ActivityService::HideWindowAndLeaveState(bool withTransition) {
    // Let go first: if someone enters again while the window hides, the end of this old state must
    // not set off the resume in OnActivityStateExited.
    const StatePtr state = ReleaseState();
    const auto window = FindWindow();
    if (!window) {
        Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
        return OnHidden(state);
    }
    Log::Info("Activity hide ActivityWindow");
    const Action success = Weakly(this, &ActivityService::OnHidden, state);
    const Action failure = Weakly(this, &ActivityService::OnHideCancelled, state);
    if (withTransition) return window->Hide(success, failure);
    window->HideWithoutTransition(success, failure);
}

void ActivityService::OnHidden(const StatePtr& state) {
    Log::InfoFormat("Hide Activity Window Success. Leaving ActivityState '{0}'", NameOf(state));
    Leave(state);
    AnswerExitCallbacks(true);
}

void ActivityService::OnHideCancelled(const StatePtr& state) {
    Log::Info("Hide Activity Window Fail.");
    // An enter made during the hide keeps the state from being left here, but the exit is answered
    // false all the same.
    if (!IsEntered() && state) {
        Log::Info("Leaving ActivityState on exit cancel");
        Leave(state);
    }
    AnswerExitCallbacks(false);
}

void ActivityService::AnswerExitCallbacks(bool result) {
    Log::InfoFormat("Activity call exit callback with result '{0}'", result);
    std::exchange(exitCallbacks_, {})(result);
}

void ActivityService::StatesOnStartSucceeded() {
    if (std::exchange(isAwaitingStateMachineStartup_, false)) EnterActivityStateWhenPossible();
}

void ActivityService::StatesOnActiveStateChanged(const StatePtr& previous, const StatePtr& current) {
    if (Core::States()->IsSwitchingState() || Core::IsDeinitializing()) return;
    // Any finished transition ends the wait, whichever state it led to, so this comes before the
    // key is compared.
    if (std::exchange(isAwaitingStateTransition_, false)) return ResumeAfterTransition();
    if (!isEntering_ || !current || current->Identifier() != config_->activityStateKey) return;
    Log::InfoFormat("ActivityState became active over '{0}'", NameOf(previous));
    OnActivityStateBecameActive(current);
}

void ActivityService::ResumeAfterTransition() {
    if (std::exchange(wasActivityStateAborted_, false)) {
        // The state must be taken hold of again when it becomes active, or the last exit could not leave it.
        isEntering_ = true;
        if (const auto window = FindWindow()) window->ShowWithoutTransition();
    }
    EnterActivityState();
}

void ActivityService::OnActivityStateBecameActive(const StatePtr& state) {
    // An exit made during the transition has already brought the count to 0. That case must go on,
    // so that the state is taken hold of and can be left.
    if (!IsEntered() && !isAwaitingStateTransitionDuringExit_) {
        return Log::Warning(
            "Activity State became active without use of Core.Activity service. This is not recommended.Use "
            "'Core.Activity.Enter' instead of manipulating ActivityState yourself.");
    }
    if (!activityState_) {
        activityState_ = state;
        state->Exited.Add(this, &ActivityService::OnActivityStateExited);
    }
    if (!std::exchange(isAwaitingStateTransitionDuringExit_, false)) return ShowWindow();
    // For example, Enter and then Exit while switching takes the count to 1 and back to 0. When
    // the state arrives, the enter is answered false, and then a successful hide answers the exit
    // with true.
    FinishEntering(false);
    HideWindowAndLeaveState(lastExitStateWithTransition_);
}

void ActivityService::OnActivityStateExited(States::IState& /*state*/) {
    // Comes before the window is hidden: if that cancels a show still running, OnShowCancelled
    // finds no held state and leaves the enter pending for the resume.
    ReleaseState();
    if (!IsEntered()) return;
    Log::Info("ActivityState exited. It will be resumed once next state is loaded.");
    wasActivityStateAborted_ = isAwaitingStateTransition_ = true;
    if (const auto window = FindWindow()) window->HideWithoutTransition();
}

StatePtr ActivityService::ReleaseState() {
    if (activityState_) activityState_->Exited.RemoveAll(this);
    return std::exchange(activityState_, nullptr);
}

}  // namespace Velmora
