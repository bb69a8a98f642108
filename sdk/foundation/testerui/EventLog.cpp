/*
 * Keeps a short history of timed events and draws it into a foldout. Each new event redraws the
 * whole list, and GetVisualElement picks the foldout to draw into, so only the one handed out last
 * follows the history.
 */
#include "sdk/foundation/testerui/EventLog.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::TesterGUI {

void EventLog::AddToHistory(std::string eventToLog) {
    // The text is copied, not moved, because the catch below still needs it.
    entries_.push_back({engine::Clock::Now(), eventToLog});
    ++totalEvents_;
    if (entries_.size() > HistoryLength) entries_.pop_front();
    try {
        RebuildVisualElementContents();
    } catch (const std::exception& error) {
        Log::ErrorFormat("Error adding event {0} to history: {1}", eventToLog, error);
    }
}

FoldoutPtr EventLog::GetVisualElement(IElementFactory& factory) {
    auto foldout = factory.GetSubFoldout(name_);
    elementFactory_ = &factory;
    contentsFoldout_ = foldout.get();
    RebuildVisualElementContents();
    return foldout;
}

void EventLog::RebuildVisualElementContents() const {
    // There is nothing to draw into before GetVisualElement is called or once the overlay's
    // elements are gone; events are still recorded.
    if (!elementFactory_ || !contentsFoldout_) return;
    IElementFactory& factory = *elementFactory_;
    engine::panels::Foldout& foldout = *contentsFoldout_;

    foldout.SetText(title_ + " Event Log" + (totalEvents_ ? engine::Format(" ({0})", totalEvents_) : ""));
    foldout.Clear();
    // The total counts dropped events too: after 25 events 20 are kept, so 5 are reported as
    // removed.
    if (const std::size_t entriesRemoved = totalEvents_ - entries_.size()) {
        factory.AddLabelTo(engine::Format("({0} earlier entries removed)", entriesRemoved), foldout);
    }
    if (entries_.empty()) factory.AddLabelTo("Nothing logged yet.", foldout);
    for (const auto& [time, text] : entries_) {
        foldout.Add(factory.GetValueLabel(time.ToString("yyyy-MM-dd  : HH:mm:ss"), text, false));
    }
}

}  // namespace Velmora::TesterGUI
