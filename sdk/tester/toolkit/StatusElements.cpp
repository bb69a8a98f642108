#include "sdk/tester/toolkit/StatusElements.h"

#include "engine/core/Numbers.h"
#include "sdk/foundation/testerui/UIStyles.h"

using engine::Color;

namespace Velmora::TesterGUI {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.9215686f, 0.0156863f, 1};
constexpr Color kFillShade{0.65f, 0.65f, 0.65f, 0.65f};
constexpr Color kTrackShade{0.3f, 0.3f, 0.3f, 0.3f};
constexpr float kInactiveOpacity = 0.4f;

}  // namespace

BoolStatusDisplay::BoolStatusDisplay(const std::string& text, bool value) : Element(UIStyles::statusBoxInactive) {
    Add<panels::Label>(text);
    BoolStatusDisplay::SetValue(value);
}

bool BoolStatusDisplay::Value() const {
    return HasClass(UIStyles::statusBoxActive);
}

void BoolStatusDisplay::SetValue(bool value) {
    SetClass(UIStyles::statusBoxActive, value);
}

ProgressBar::ProgressBar(IElementFactory& factory, const std::string& name)
    : label_(Add(factory.GetLabel(name))), boxParent_(Add(factory.GetLabel(""))), box_(boxParent_->Add<Element>()) {
    boxParent_->style.margin.bottom = 10;
    box_->style.Parse("position: absolute; top: 1; bottom: 1");
    ProgressBar::SetText(name);
    ProgressBar::SetIsWarning(false);
    ProgressBar::SetRightToLeft(false);
}

void ProgressBar::SetText(const std::string& text) {
    label_->SetText(text);
    label_->SetDisplayed(!text.empty());
}

void ProgressBar::SetNormalizedValue(float value) {
    normalizedValue_ = std::isnan(value) ? 0 : engine::Clamp01(value);
    box_->style.width = panels::Length::Percent(rightToLeft_ ? 100 - normalizedValue_ * 100 : normalizedValue_ * 100);
}

int ProgressBar::Percent() const {
    return engine::RoundToInt(normalizedValue_ * 100);
}

void ProgressBar::SetRightToLeft(bool rightToLeft) {
    rightToLeft_ = rightToLeft;
    auto& offset = box_->style.offset;
    (rightToLeft ? offset.right : offset.left) = 1;
    (rightToLeft ? offset.left : offset.right).reset();
    ProgressBar::SetNormalizedValue(normalizedValue_);
}

void ProgressBar::SetIsWarning(bool isWarning) {
    isWarning_ = isWarning;
    box_->style.backgroundColor = (isWarning ? kYellow : kGreen) * kFillShade;
    boxParent_->style.backgroundColor = (isWarning ? kYellow : kGreen) * kTrackShade;
}

void ProgressBar::SetIsActive(bool isActive) {
    isActive_ = isActive;
    style.opacity = isActive ? 1 : kInactiveOpacity;
}

}  // namespace Velmora::TesterGUI
