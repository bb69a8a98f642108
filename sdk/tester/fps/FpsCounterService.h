#pragma once

#include <optional>

#include "sdk/foundation/core/CoreService.h"
#include "sdk/tester/fps/FpsGraphDisplayer.h"

namespace Velmora::TesterGUI {

// Measures every frame, and can show the latest as a graph that stays when the overlay is closed.
class FpsCounterService : public CoreService {
public:
    // The saved edges of the graph.
    static constexpr const char* kXStartKey = "fpsXStart";
    static constexpr const char* kXEndKey = "fpsXEnd";
    static constexpr const char* kYStartKey = "fpsYStart";
    static constexpr const char* kYEndKey = "fpsYEnd";

    static void Describe(engine::TypeBuilder<FpsCounterService>& type);

    bool IsVisible() const { return isVisible_; }
    void SetVisbile(bool visible);
    void Show() { SetVisbile(true); }
    void Hide() { SetVisbile(false); }
    // Once initialised.
    FpsGraphDisplayer& Displayer() { return displayer_.value(); }

    void StartMeasurements();
    void StopMeasurements();
    // A full column in the graph. The description is not shown.
    void PlaceFPSMarker(const std::string& description);
    void Reset() { samples_.Clear(); }
    float GetAverageOfLastFrameTimes(int frameCount) const { return samples_.GetAverageFrameTime(frameCount); }

    bool stopMeasuringWhenTesterGuiIsHidden = false;

private:
    static constexpr int kFewestSamples = 16;

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnOverlayVisibilityChanged(bool visible);
    void CaptureSample();
    void RedrawTextureOnGUIIfVisible();

    FrameTimeBuffer samples_{kFewestSamples};
    std::optional<FpsGraphDisplayer> displayer_;
    bool isMeasuring_ = false;
    bool isVisible_ = false;
};

}  // namespace Velmora::TesterGUI
