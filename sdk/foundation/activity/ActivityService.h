/*
 * Holds what the activity overlay must remember between a call and the moment the state machine or
 * the window answers it. Enter and Exit are the way in, and the private steps hand over to each
 * other through the fields at the end. Those fields have no lock, so the steps count on not
 * running at the same time.
 */
#pragma once

#include <memory>
#include <string>

#include "sdk/foundation/activity/IActivityService.h"
#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/facade/IStateService.h"
#include "sdk/foundation/utility/Semaphore.h"

namespace Velmora {

class ActivityConfig : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "activityConfig";
    static constexpr const char* DefaultNodeFileName = "Activity Config Node";

    static void Describe(engine::TypeBuilder<ActivityConfig>& type);
    std::string Key() const override { return ConfigKey; }

    // Must equal the state's Identifier, as it is both passed to EnterState and compared with the
    // active state. An empty key is refused.
    std::string activityStateKey = "activity";
};

// Enters the state machine's activity state and then shows the activity window; leaving goes the other way. Either
// may be missing, and the machine may be starting or switching, in which case the step waits for it.
class ActivityService : public AsyncCoreService, public IActivityService {
public:
    static void Describe(engine::TypeBuilder<ActivityService>& type);

    using IActivityService::Enter;
    using IActivityService::Exit;
    bool IsEntered() const override { return entered_.IsLocked(); }
    void Enter(bool withTransition = true, ResultCallback callback = {}) override;
    void Exit(bool withTransition = true, ResultCallback callback = {}) override;

private:
    void OnInitialize(ResultCallback done) override;
    void OnDeinitialize(Action done) override;

    // Entering.
    void EnterActivityStateWhenPossible();
    void EnterActivityState();
    void ShowWindow();
    void OnShown() { FinishEntering(true); }
    void OnShowCancelled();
    void FinishEntering(bool result);

    // Leaving.
    bool ReleaseOneEnter();
    void GiveUpWaitingEnter(const char* message);
    void HideWindowAndLeaveState(bool withTransition);
    void OnHidden(const States::StatePtr& state);
    void OnHideCancelled(const States::StatePtr& state);
    void AnswerExitCallbacks(bool result);

    // Following the state machine.
    void StatesOnStartSucceeded();
    void StatesOnActiveStateChanged(const States::StatePtr& previous, const States::StatePtr& current);
    void ResumeAfterTransition();
    void OnActivityStateBecameActive(const States::StatePtr& state);
    void OnActivityStateExited(States::IState& state);
    States::StatePtr ReleaseState();

    std::shared_ptr<ActivityConfig> config_;
    // Set only while the service listens to the state's Exited event. Clear it through
    // ReleaseState, so that both end together.
    States::StatePtr activityState_;
    Semaphore entered_;

    engine::Delegate<bool> enterCallbacks_;
    // The latest enter decides, even a nested one, as long as the window has not been shown.
    bool enterWithTransition_ = true;
    // True from the first enter until FinishEntering, and again during a resume. Later enters
    // queue their callbacks only while it is set.
    bool isEntering_ = false;
    bool isAwaitingStateMachineStartup_ = false;
    bool isAwaitingStateTransition_ = false;
    // Marks the awaited transition as the resume of a state that ended too early.
    bool wasActivityStateAborted_ = false;

    engine::Delegate<bool> exitCallbacks_;
    // Kept for an exit that has to finish later, once the state has arrived.
    bool lastExitStateWithTransition_ = true;
    bool isAwaitingStateTransitionDuringExit_ = false;
};

}  // namespace Velmora
