#include "sdk/revenue/EventHistory.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::BusinessLogic {
namespace {

std::string AddSpacesToClassName(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !spaced.empty()) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace

void EventHistory::AddToHistory(std::string eventToLog) {
    entries_.push_back({engine::Clock::Now(), eventToLog});
    ++totalEvents_;
    if (entries_.size() > HistoryLength) entries_.pop_front();
    try {
        Rebuild();
    } catch (const std::exception& error) {
        Log::ErrorFormat("Error adding event {0} to history: {1}", eventToLog, error);
    }
}

TesterGUI::FoldoutPtr EventHistory::GetVisualElement(TesterGUI::IElementFactory& factory) {
    auto foldout = factory.GetSubFoldout(name_);
    elementFactory_ = &factory;
    contentsFoldout_ = foldout.get();
    Rebuild();
    return foldout;
}

void EventHistory::Rebuild() const {
    if (!elementFactory_ || !contentsFoldout_) return;
    TesterGUI::IElementFactory& factory = *elementFactory_;
    engine::panels::Foldout& foldout = *contentsFoldout_;

    foldout.SetText(AddSpacesToClassName(name_) + " Event Log" +
                    (totalEvents_ ? engine::Format(" ({0})", totalEvents_) : ""));
    foldout.Clear();
    if (const std::size_t entriesRemoved = totalEvents_ - entries_.size()) {
        factory.AddLabelTo(engine::Format("({0} earlier entries removed)", entriesRemoved), foldout);
    }
    if (entries_.empty()) factory.AddLabelTo("Nothing logged yet.", foldout);
    for (const auto& [time, text] : entries_) {
        foldout.Add(factory.GetValueLabel(time.ToString("yyyy-MM-dd  : HH:mm:ss"), text, false));
    }
}

}  // namespace Velmora::BusinessLogic
