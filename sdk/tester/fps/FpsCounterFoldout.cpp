/*
 * Builds the panel that controls the frame-rate graph. Each control captures the counter service
 * and acts on it or its displayer when used. The position sliders and the two preset buttons are
 * driven by one table of edges, so a slider, its saved key and its setter stay together.
 */
#include "sdk/tester/fps/FpsCounterFoldout.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/tester/fps/FpsCounterService.h"
#include "sdk/tester/panels/TimeFoldout.h"

using engine::Ref;

namespace Velmora::TesterGUI {
namespace {

// One edge of the graph, with its setter as a member pointer so that one loop serves all four. The
// atTop value is also the slider's default.
struct Edge {
    const char* label;
    const char* key;
    void (FpsGraphDisplayer::*set)(float);
    float atTop, atBottom;
};

// The top preset spans 0.01 to 0.12 of the screen's height and the bottom one 0.86 to 0.95. The
// lambdas below keep references to these entries, which is sound because the table has static
// storage.
constexpr Edge kEdges[] = {{"X Start", FpsCounterService::kXStartKey, &FpsGraphDisplayer::SetXStart, 0.025f, 0.02f},
                           {"X End", FpsCounterService::kXEndKey, &FpsGraphDisplayer::SetXEnd, 0.98f, 0.98f},
                           {"Y Start", FpsCounterService::kYStartKey, &FpsGraphDisplayer::SetYStart, 0.01f, 0.86f},
                           {"Y End", FpsCounterService::kYEndKey, &FpsGraphDisplayer::SetYEnd, 0.12f, 0.95f}};

void AddShowAndHide(IElementFactory& factory, const Ref<FpsCounterService>& counter) {
    const ButtonPtr show = factory.AddButton("Show Fps Counter", [counter] { counter->Show(); });
    const ButtonPtr hide = factory.AddButton("Hide Fps Counter", [counter] { counter->Hide(); });
    // Enables exactly one of the two buttons. The call at the end sets them for a graph that may
    // be showing already.
    const Action update = [=] {
        show->SetEnabled(!counter->IsVisible());
        hide->SetEnabled(counter->IsVisible());
    };
    show->clicked.Add(update);
    hide->clicked.Add(update);
    update();
}

void AddPositioning(IElementFactory& factory, const Ref<FpsCounterService>& counter) {
    // Created before the loop, which attaches a handler per edge to each, but added after it, so
    // they follow the sliders.
    const ButtonPtr toTop = factory.GetButton("Position on top", {});
    const ButtonPtr toBottom = factory.GetButton("Position on Bottom", {});
    for (const Edge& edge : kEdges) {
        const auto apply = [counter, &edge](float value) { (counter->Displayer().*edge.set)(value); };
        const SliderPtr slider = factory.GetSlider(edge.label, edge.key, edge.atTop, apply);
        factory.Add(slider);
        // Brings the graph to the slider's value at once, without waiting for the first change.
        apply(slider->Value());
        // Told even if the slider is there already: the graph starts elsewhere than the sliders do.
        const auto moveTo = [slider](float value) {
            slider->SetValueWithoutNotify(value);
            slider->changed(value);
        };
        toTop->clicked.Add([moveTo, &edge] { moveTo(edge.atTop); });
        toBottom->clicked.Add([moveTo, &edge] { moveTo(edge.atBottom); });
    }
    factory.Add(toTop);
    factory.Add(toBottom);
}

}  // namespace

void FpsCounterFoldout::FillContent(IElementFactory& factory) {
    const Ref<FpsCounterService> counter = Core::GetService<FpsCounterService>().get();
    AddShowAndHide(factory, counter);
    const SliderPtr opacity = factory.GetSlider("Opacity", "fpsOpacity", 0.8f,
                                                [counter](float value) { counter->Displayer().SetOpacity(value); });
    // The lower limit of 0.2 keeps the slider from making the graph vanish; the upper one is
    // unchanged.
    opacity->SetRange(0.2f, opacity->High());
    factory.Add(opacity);
    AddPositioning(factory.AddSubFactory("Positioning"), counter);
    AddFrameRateSlider(factory);
    factory.AddButton("Place marker", [counter] { counter->PlaceFPSMarker("manual"); });
}

}  // namespace Velmora::TesterGUI
