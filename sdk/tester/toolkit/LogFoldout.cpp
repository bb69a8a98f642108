#include "sdk/tester/toolkit/LogFoldout.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "sdk/foundation/testerui/UIStyles.h"

namespace Velmora::TesterGUI {
namespace {

constexpr float kRestingOpacity = 0.7f;
constexpr float kFadePerSecond = 0.6f;

}  // namespace

LogFoldout::LogFoldout(IElementFactory& factory, const std::string& name, bool startOpen)
    : name_(name.empty() ? "Logs" : name), factory_(&factory.GetSubFactory(name_)), root_(factory_->Foldout()) {
    root_->Content().AddClass(UIStyles::logContent);
    root_->SetValue(startOpen);
    root_->style.opacity = kRestingOpacity;
    const ButtonPtr clearButton = root_->Header()->Add(factory.GetButton("Clear", [self = engine::Ref(this)] {
        if (self) self->Clear();
    }));
    clearButton->AddClass(UIStyles::valueCopyClass);
    clearButton->style.height = 22;
    ShowCount();
}

void LogFoldout::Log(const std::string& message) {
    ++logCount_;
    AppendLine(message);
    DropOldLines();
    ShowCount();
    if (factory_ && factory_->IsBranchExpanded()) StartFade();
}

void LogFoldout::Clear() {
    root_->Clear();
    logCount_ = removedCount_ = 0;
    statusLabel_.reset();
    ShowCount();
}

void LogFoldout::AppendLine(const std::string& message) {
    const auto label = std::make_shared<panels::Label>(message);
    label->AddClass(UIStyles::logLabel);
    if (!logTimes_) return root_->Add(label)->AddClass(UIStyles::logRow);

    const panels::ElementPtr row = root_->Add<panels::Element>(UIStyles::logRow);
    row->style.flexDirection = panels::Direction::Row;
    row->Add<panels::Label>(engine::Format("{0:F2}s", engine::Time::Real()))
        ->style.Parse("font-size: 9; width: 40; flex-shrink: 0");
    row->Add(label);
}

void LogFoldout::DropOldLines() {
    const int firstLine = statusLabel_ ? 1 : 0;
    for (; root_->ChildCount() > std::max(capacity_, 0) + firstLine; ++removedCount_) root_->RemoveAt(firstLine);
    if (removedCount_ == 0) return;
    if (!statusLabel_) {
        statusLabel_ = std::make_shared<panels::Label>();
        statusLabel_->style.Parse("margin-top: 0; margin-bottom: 0; font-size: 9; font-style: italic");
        root_->Insert(0, statusLabel_);
    }
    statusLabel_->SetText(engine::Format("<color=#888888>{0} lines removed</color>", removedCount_));
}

void LogFoldout::ShowCount() {
    root_->SetText(engine::Format("{0} ({1})", name_, logCount_));
}

void LogFoldout::StartFade() {
    root_->style.opacity = 1;
    if (std::exchange(isFading_, true)) return;
    root_->Animate([self = engine::Ref(this)] {
        if (!self) return false;
        float& opacity = *self->root_->style.opacity;
        opacity = engine::MoveTowards(opacity, kRestingOpacity, kFadePerSecond * engine::Time::Delta());
        return self->isFading_ = opacity > kRestingOpacity;
    });
}

}  // namespace Velmora::TesterGUI
