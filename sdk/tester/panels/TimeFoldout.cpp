#include "sdk/tester/panels/TimeFoldout.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"

using engine::Format, engine::Time;

namespace Velmora::TesterGUI {
namespace {

constexpr std::pair<const char*, float> kScaleButtons[] = {
    {"Freeze time", 0}, {"Normal time", 1}, {"Time Scale=0.25", 0.25f}, {"Time Scale=2", 2}, {"Time Scale=4", 4}};

}  // namespace

SliderPtr AddFrameRateSlider(IElementFactory& factory) {
    const SliderPtr slider = factory.AddSlider("Target Frame Rate", 5, 60, 60);
    slider->changed.Add([slider](float value) {
        Time::SetTargetFrameRate(engine::ToInt(value));
        slider->SetValueWithoutNotify(std::trunc(value));
        DisplayStatus(Format("Set target frame rate = {0} ", Time::TargetFrameRate()));
    });
    return slider;
}

void TimeFoldout::FillContent(IElementFactory& factory) {
    const LabelPtr scaleLabel = factory.AddLabel("Time scale:");
    scaleSlider_ = factory
                       .AddSlider("Time Scale:", 0, 2, Time::Scale(),
                                  [scaleLabel](float scale) {
                                      Time::SetScale(scale);
                                      scaleLabel->SetText(Format("Time scale: {0}", Time::Scale()));
                                  })
                       .get();

    const LabelPtr rateLabel = factory.AddLabel("Target Frame Rate");
    frameRateSlider_ = AddFrameRateSlider(factory).get();
    frameRateSlider_->changed.Add(this, [this, rateLabel](float) {
        notMoved_ = false;
        rateLabel->SetText(Format("Target Frame Rate ={0}", Time::TargetFrameRate()));
    });
    for (const auto& [label, scale] : kScaleButtons) factory.AddButton(label, [this, scale] { SetTime(scale); });
}

void TimeFoldout::SetTime(float scale) {
    if (scaleSlider_) scaleSlider_->SetValueWithoutNotify(scale);
    Time::SetScale(scale);
}

void TimeFoldout::SetFrameRate(int framesPerSecond) {
    Time::SetTargetFrameRate(framesPerSecond);
    if (frameRateSlider_) frameRateSlider_->SetValueWithoutNotify(static_cast<float>(framesPerSecond));
}

engine::Routine TimeFoldout::FrameRateNoise(engine::Ref<panels::Slider> slider) {
    while (notMoved_) {
        co_await engine::Seconds(engine::Random::Range(0.4f, 1.f));
        if (!slider || !notMoved_) co_return;
        SetFrameRate(engine::Random::Range(45, 60));
    }
}

}  // namespace Velmora::TesterGUI
