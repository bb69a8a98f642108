#pragma once

#include <deque>

#include "engine/core/DateTime.h"
#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::BusinessLogic {

// A tracker's latest events, for the tester overlay.
class EventHistory {
public:
    static constexpr std::size_t HistoryLength = 20;

    explicit EventHistory(std::string name) : name_(std::move(name)) {}

    void AddToHistory(std::string eventToLog);
    // A foldout that follows the history for as long as the factory lasts.
    TesterGUI::FoldoutPtr GetVisualElement(TesterGUI::IElementFactory& factory);

private:
    struct Entry {
        engine::DateTime time;
        std::string text;
    };

    void Rebuild() const;

    std::string name_;
    std::deque<Entry> entries_;
    std::size_t totalEvents_ = 0;
    engine::Ref<TesterGUI::IElementFactory> elementFactory_;
    engine::Ref<engine::panels::Foldout> contentsFoldout_;
};

}  // namespace Velmora::BusinessLogic
