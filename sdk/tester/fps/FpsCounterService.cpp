/*
 * Samples the frame time on each host tick and shows the samples as a graph on demand. Measuring
 * and showing are separate: the overlay's visibility or a setting starts the measuring, while
 * SetVisbile joins the displayer to the drawing pass. Showing also starts the measuring, since
 * redrawing hangs on the same tick.
 */
#include "sdk/tester/fps/FpsCounterService.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/tester/configuration/PrefsParam.h"
#include "sdk/tester/configuration/TesterGUIConfigNode.h"
#include "sdk/tester/core/TesterGUIDocumentHandler.h"

namespace Velmora::TesterGUI {

void FpsCounterService::Describe(engine::TypeBuilder<FpsCounterService>& type) {
    type.Base<CoreService>().Attribute(InitializeAfterServices<Engine::IEngineHostService, ITesterGUIService>());
}

void FpsCounterService::OnInitialize() {
    const FPSCounterSettings settings = TesterGUIConfigNode::Current()->fpsCounterSettings;
    // At least 16 samples, so a setting of 5 gives 16. The buffer must have its final size before
    // the displayer is built, as the picture takes its width from it.
    samples_ = FrameTimeBuffer(std::max(settings.sampleCount, kFewestSamples));
    displayer_.emplace(settings, samples_);
    // Background capture runs from here on and needs no word from the overlay. Otherwise measuring
    // waits until the overlay first opens.
    if (settings.captureInTheBackground) return StartMeasurements();
    if (const auto overlay = Core::GetService<ITesterGUIService>()) {
        overlay->OnVisibilityChanged.Add(this, &FpsCounterService::OnOverlayVisibilityChanged);
    }
}

void FpsCounterService::OnDeinitialize() {
    StopMeasurements();
    // Its subscription to the drawing pass ends with it.
    displayer_.reset();
    isVisible_ = false;
    if (const auto overlay = Core::GetService<ITesterGUIService>()) overlay->OnVisibilityChanged.RemoveAll(this);
}

void FpsCounterService::OnOverlayVisibilityChanged(bool visible) {
    if (visible) return StartMeasurements();
    // By default measuring goes on after the overlay closes, so a graph left on screen keeps
    // moving.
    if (stopMeasuringWhenTesterGuiIsHidden) StopMeasurements();
}

void FpsCounterService::SetVisbile(bool visible) {
    // Without a displayer the flag is left untouched, so a request made too early is not mistaken
    // for a visible graph later.
    if (!displayer_ || std::exchange(isVisible_, visible) == visible) return;
    engine::Delegate<>& pass = TesterGUIDocumentHandler::Instance()->onGUIEvent;
    if (!visible) return pass.RemoveAll(&*displayer_);
    // The saved edges replace the settings' initial rectangle at each showing. With nothing saved,
    // the defaults match the foldout's bottom preset.
    displayer_->SetRect({{FloatParam(kXStartKey, 0.02f).Value(), FloatParam(kYStartKey, 0.86f).Value()},
                         {FloatParam(kXEndKey, 0.98f).Value(), FloatParam(kYEndKey, 0.95f).Value()}},
                        true);
    pass.Add(&*displayer_, &FpsGraphDisplayer::DrawGraph);
    StartMeasurements();
}

void FpsCounterService::StartMeasurements() {
    const auto host = Core::EngineHost();
    // A second subscription would record each frame twice. Without a host the flag stays false, so
    // a later call can still start.
    if (!host || std::exchange(isMeasuring_, true)) return;
    host->Tick.Add(this, &FpsCounterService::CaptureSample);
    host->Tick.Add(this, &FpsCounterService::RedrawTextureOnGUIIfVisible);
}

void FpsCounterService::StopMeasurements() {
    isMeasuring_ = false;
    if (const auto host = Core::EngineHost()) host->Tick.RemoveAll(this);
}

void FpsCounterService::PlaceFPSMarker(const std::string&) {
    // The marker takes a sample's place in the buffer, so it moves along the graph with its
    // neighbours.
    samples_.Add(FrameTimeBuffer::kMarker);
}

void FpsCounterService::CaptureSample() {
    samples_.Add(engine::Time::RealDelta());
}

void FpsCounterService::RedrawTextureOnGUIIfVisible() {
    if (isVisible_) displayer_->RedrawTexture();
}

}  // namespace Velmora::TesterGUI
