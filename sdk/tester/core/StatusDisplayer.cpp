/*
 * Shows a message in the status bar's label and fades it from saturated green to a dimmer white.
 * The constructor finds or adds the label, DisplayStatus restarts the fade, and StepFade advances
 * it until the phase reaches 1. Without a status bar the label stays null and messages are
 * dropped.
 */
#include "sdk/tester/core/StatusDisplayer.h"

#include "engine/core/Time.h"
#include "sdk/foundation/testerui/UIStyles.h"
#include "sdk/tester/core/UIObjectNames.h"

using engine::panels::Label;

namespace Velmora::TesterGUI {
namespace {

constexpr float kTargetOpacity = 0.4f;
constexpr float kFadeSpeed = 2;
// Green far beyond its range, so that it stays saturated while the other channels rise.
constexpr engine::Color kStartColor{0, 9, 0.2f, 1};

}  // namespace

StatusDisplayer::StatusDisplayer(const engine::panels::Document& document) {
    const auto bar = document.Root()->Find(UIObjectNames::StatusBar);
    if (!bar) return;
    statusLabel_ = bar->Find<Label>();
    if (statusLabel_) return;
    statusLabel_ = bar->Add<Label>();
    statusLabel_->AddClass(UIStyles::statusText);
}

void StatusDisplayer::DisplayStatus(const std::string& message) {
    if (!statusLabel_) return;
    statusLabel_->SetText(message);
    // A phase below 1 means that a fade is still running. It carries on from the reset phase,
    // whereas a second animation would double the speed.
    if (std::exchange(fadePhase_, 0) < 1) return;
    statusLabel_->Animate([self = engine::Ref(this)] { return self && self->StepFade(); });
}

bool StatusDisplayer::StepFade() {
    fadePhase_ = std::min(1.f, fadePhase_ + engine::Time::Delta() * kFadeSpeed);
    statusLabel_->style.color = Lerp(kStartColor, engine::Color::White(), fadePhase_);
    statusLabel_->style.opacity = engine::Lerp(1.f, kTargetOpacity, fadePhase_);
    return fadePhase_ < 1;
}

}  // namespace Velmora::TesterGUI
