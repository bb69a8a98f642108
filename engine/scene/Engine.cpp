/*
 * Fixes the order in which the engine's systems run at the start, in a frame and at the end. Start
 * comes first, then Step once per frame, then Quit; RequestQuit just raises a flag for the loop's
 * owner to read. Pause, focus and quit reach the components through Broadcast.
 */
#include "engine/scene/Engine.h"

#include "engine/async/MainThread.h"
#include "engine/core/Clock.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

struct EngineState {
    Delegate<> beforeFirstScene;
    Delegate<> afterFirstSceneCreated;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};
Static<EngineState> state;

}  // namespace

Delegate<>& Engine::BeforeFirstScene() {
    return state->beforeFirstScene;
}

Delegate<>& Engine::AfterFirstSceneCreated() {
    return state->afterFirstSceneCreated;
}

void Engine::Start(std::string firstScene) {
    state->beforeFirstScene.RaiseGuarded("Engine::BeforeFirstScene");
    Scene::Load(std::move(firstScene));
    // Not wrapped in Guard as it is in Step, so an exception leaves Start and skips the event, the
    // starts and the layout.
    Scene::LoadRequested();
    state->afterFirstSceneCreated.RaiseGuarded("Engine::AfterFirstSceneCreated");
    detail::Scheduler::Instance().RunStarts();
    Layout::Flush();
}

void Engine::Step(double realSeconds) {
    detail::Scheduler& scheduler = detail::Scheduler::Instance();

    // What happened since the last frame: time, input, finished work, physics.
    Time::Advance(realSeconds);
    Clock::Advance(TimeSpan::FromSeconds(realSeconds));
    // Uses the delta of the frame that Time::Advance has just begun, so time must advance first.
    Physics2D::Advance(Time::Delta());
    MainThread::Pump();
    InputFeed::BeginFrame();

    // The game's own turn.
    scheduler.RunStarts();
    EventSystem::Dispatch();
    // Repeated after the stages that can bring in new components, since OnStart has to precede a
    // component's first update.
    scheduler.RunStarts();
    scheduler.RunUpdates();
    scheduler.RunDelayedCalls();
    scheduler.RunRoutines();

    // Animation, and whatever follows it.
    Tween::UpdateAll();
    scheduler.RunStarts();
    // After the tweens, so a hook that follows an animated node sees where it stands in this
    // frame.
    scheduler.RunLateUpdates();

    // The end of the frame: destruction, scene loads, layout, saving.
    Scene::DestroyDoomed();
    Guard("a scene load", Scene::LoadRequested);
    scheduler.RunStarts();
    Layout::Flush();
    Prefs::EndFrame();
}

template <class Hook>
void Engine::Broadcast(std::string_view hookName, Hook hook) {
    for (const auto& component : Scene::FindAll<Component>()) {
        // Checked at each turn, because an earlier hook may have hidden the node. Whether the
        // component is enabled does not matter here.
        if (component->created_ && component->GetNode()->ActiveInHierarchy()) {
            component->Call(hookName, [&] { hook(*component); });
        }
    }
}

void Engine::SetPaused(bool paused) {
    // The new value is stored before the hooks run, so IsPaused already agrees with what OnPause
    // is told.
    if (std::exchange(state->paused, paused) == paused) return;
    Broadcast("OnPause", [&](Component& component) { component.OnPause(paused); });
    // After the hooks, so that what they store is written too; mobile systems may end a paused
    // application without another call.
    if (paused) Prefs::Flush();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(state->focused, focused) == focused) return;
    Broadcast("OnFocus", [&](Component& component) { component.OnFocus(focused); });
}

bool Engine::IsPaused() {
    return state->paused;
}

void Engine::RequestQuit() {
    state->quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return state->quitRequested;
}

void Engine::Quit() {
    Broadcast("OnQuit", [](Component& component) { component.OnQuit(); });
    Scene::Clear(false);
    Prefs::Flush();
}

}  // namespace engine
