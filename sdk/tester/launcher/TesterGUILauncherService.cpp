/*
 * Watches the pointer for a drag through a configured sequence of screen corners and then shows
 * the tester overlay. Initialization waits until Core is ready, then Start refreshes the remote
 * configuration and, if the launcher may run, subscribes OnTick to the host. From then on each
 * tick either begins a new drag or passes the held position to Track, which advances through the
 * sequence.
 */
#include "sdk/tester/launcher/TesterGUILauncherService.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/tester/configuration/TesterGUIConfigNode.h"

namespace Velmora::TesterGUI::Launcher {
namespace {

// Start subscribes to no ticks below this length, so Track can index the sequence without checking
// for an empty one.
constexpr std::size_t kShortestSequence = 3;

}  // namespace

void TesterGUILauncherService::Describe(engine::TypeBuilder<TesterGUILauncherService>& type) {
    type.Base<CoreService>().Attribute(InitializeAfterServices<Engine::IEngineHostService, ITesterGUIService>());
}

void TesterGUILauncherService::ShowTesterGUI() {
    if (const auto service = Core::GetService<ITesterGUIService>()) service->Show();
}

void TesterGUILauncherService::HideTesterGUI() {
    if (const auto service = Core::GetService<ITesterGUIService>()) service->Hide();
}

void TesterGUILauncherService::OnInitialize() {
    // Must be set before Start can run, because Start gives up when it is false.
    isRunning_ = true;
    if (Core::IsInitialized()) return OnCoreInitialized();
    Core::InitializationSucceeded().Add(this, &TesterGUILauncherService::OnCoreInitialized);
}

void TesterGUILauncherService::OnDeinitialize() {
    // Stops a Start that is still awaiting the remote configuration: it sees the flag on resuming
    // and does not subscribe.
    isRunning_ = false;
    Core::InitializationSucceeded().RemoveAll(this);
    if (const auto host = Core::EngineHost()) host->Tick.RemoveAll(this);
}

void TesterGUILauncherService::OnCoreInitialized() {
    Core::InitializationSucceeded().RemoveAll(this);
    Start();
}

engine::Task<> TesterGUILauncherService::Start() {
    try {
        const auto node = TesterGUIConfigNode::Current();
        if (co_await node->UpdateRemoteConfigAsync() == RemoteFlagState::Disabled || !isRunning_) co_return;
        // Copied after the await, so that it holds the refreshed values.
        configuration_ = node->launcherConfiguration;
        if (configuration_.sequence.size() < kShortestSequence) {
            Log::Info(engine::Format("[{0}] Not starting, sequence too short", "TesterGUILauncherService"));
        } else if (const auto host = Core::EngineHost(); host && !node->generalConfiguration.disableTesterGUI) {
            host->Tick.Add(this, &TesterGUILauncherService::OnTick);
        }
    } catch (...) {
        Log::Error(
            engine::Format("[TesterGUI] Failed to initialize launcher service: {0}", engine::CurrentExceptionText()));
    }
}

void TesterGUILauncherService::OnTick() {
    if (engine::Input::PointerDown()) {
        ResetTracking();
    } else if (engine::Input::PointerHeld()) {
        Track(engine::Input::PointerPosition());
    }
}

void TesterGUILauncherService::Track(engine::Vec2 position) {
    const ScreenCorner corner = CornerAt(position);
    // Only a change of corner counts, so resting in one does not advance twice.
    if (corner == std::exchange(lastCorner_, corner)) return;
    if (corner != configuration_.sequence[currentSequenceIndex_]) {
        // Leaving a corner for the middle of the screen keeps the progress, but a wrong corner
        // clears it. Take TopLeft, TopRight, BottomRight: going back to TopLeft after the first
        // step resets, and since lastCorner_ is then None, the next tick in TopLeft counts as step
        // one again.
        if (corner != ScreenCorner::None) ResetTracking();
    } else if (++currentSequenceIndex_ == configuration_.sequence.size()) {
        // The index now equals the sequence's length, so it has to be cleared before another tick
        // uses it.
        ResetTracking();
        ShowTesterGUI();
    }
}

void TesterGUILauncherService::ResetTracking() {
    currentSequenceIndex_ = 0;
    lastCorner_ = ScreenCorner::None;
}

// The canvas never changes its size or turns, so the corners need no following.
ScreenCorner TesterGUILauncherService::CornerAt(engine::Vec2 position) const {
    const engine::Vec2 near = engine::Screen::kSize * configuration_.cornerSize;
    const engine::Vec2 far = engine::Screen::kSize * (1 - configuration_.cornerSize);
    // Y grows upwards, so the top corners have the large values. With a cornerSize of 0.1, a side
    // of 1000 gives near 100 and far 900.
    if (position.x <= near.x && position.y >= far.y) return ScreenCorner::TopLeft;
    if (position.x <= near.x && position.y <= near.y) return ScreenCorner::BottomLeft;
    if (position.x >= far.x && position.y >= far.y) return ScreenCorner::TopRight;
    if (position.x >= far.x && position.y <= near.y) return ScreenCorner::BottomRight;
    return ScreenCorner::None;
}

}  // namespace Velmora::TesterGUI::Launcher
