#pragma once

#include "engine/async/Task.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/tester/configuration/Settings.h"

namespace Velmora::TesterGUI::Launcher {

// Opens the overlay when one unbroken drag visits the corners of the screen in the configured order.
class TesterGUILauncherService : public CoreService {
public:
    static void Describe(engine::TypeBuilder<TesterGUILauncherService>& type);

    static void ShowTesterGUI();
    static void HideTesterGUI();

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnCoreInitialized();
    engine::Task<> Start();

    void OnTick();
    void Track(engine::Vec2 position);
    void ResetTracking();
    ScreenCorner CornerAt(engine::Vec2 position) const;

    LauncherConfiguration configuration_;
    ScreenCorner lastCorner_ = ScreenCorner::None;
    std::size_t currentSequenceIndex_ = 0;
    bool isRunning_ = false;
};

}  // namespace Velmora::TesterGUI::Launcher
