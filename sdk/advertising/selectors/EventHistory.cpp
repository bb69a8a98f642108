/*
 * Keeps the latest events in a queue of limited length and redraws the whole foldout from it at
 * each new event. The running total also counts the dropped entries.
 */
#include "sdk/advertising/selectors/EventHistory.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace Velmora::Advertisements::Selectors {
namespace {
constexpr std::size_t kCapacity = 20;
}

void EventHistory::AddToHistory(std::string eventToLog) {
    eventHistory_.emplace_back(engine::Clock::Now(), std::move(eventToLog));
    ++totalEvents_;
    // One event is added per call, so removing one is enough. After 25 events the title shows
    // (25), 20 are listed and 5 are reported as removed.
    if (eventHistory_.size() > kCapacity) eventHistory_.pop_front();
    RebuildVisualElementContents();
}

TesterGUI::FoldoutPtr EventHistory::GetVisualElement(TesterGUI::IElementFactory& factory) {
    contents_ = &factory.GetSubFactory(name_);
    RebuildVisualElementContents();
    return contents_->Foldout();
}

void EventHistory::RebuildVisualElementContents() const {
    // Events are collected even before the foldout is first asked for.
    if (!contents_) return;
    contents_->SetText(name_ + " Event Log" + (totalEvents_ > 0 ? engine::Format(" ({0})", totalEvents_) : ""));
    contents_->Clear();
    if (const int entriesRemoved = totalEvents_ - static_cast<int>(eventHistory_.size())) {
        contents_->AddLabel(engine::Format("({0} earlier entries removed)", entriesRemoved));
    }
    if (eventHistory_.empty()) contents_->AddLabel("Nothing logged yet.");
    for (const auto& [time, text] : eventHistory_)
        contents_->AddValueLabel(time.ToString("yyyy-MM-dd  : HH:mm:ss"), text);
}

}  // namespace Velmora::Advertisements::Selectors
