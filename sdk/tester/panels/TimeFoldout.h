#pragma once

#include "engine/scene/Routine.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// The engine's time scale and target frame rate.
class TimeFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Time"; }
    void FillContent(IElementFactory& factory) override;

    // Both move their slider along.
    void SetTime(float scale);
    void SetFrameRate(int framesPerSecond);
    // Varies the frame rate until the tester moves its slider, or the given one is gone. The panel must outlive it.
    engine::Routine FrameRateNoise(engine::Ref<panels::Slider> slider);

private:
    engine::Ref<panels::Slider> scaleSlider_, frameRateSlider_;
    bool notMoved_ = true;
};

// Adds the slider "Target Frame Rate", which sets the engine's.
SliderPtr AddFrameRateSlider(IElementFactory& factory);

}  // namespace Velmora::TesterGUI
