#pragma once

#include <deque>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

// The latest events of some part of the SDK, and a foldout of the tester overlay that lists them.
class EventLog {
public:
    static constexpr std::size_t HistoryLength = 20;

    // The foldout is named `name`, and titled `title` once it is filled.
    EventLog(std::string name, std::string title) : name_(std::move(name)), title_(std::move(title)) {}

    void AddToHistory(std::string eventToLog);
    // A foldout that follows the history for as long as the factory lasts.
    FoldoutPtr GetVisualElement(IElementFactory& factory);

private:
    struct Entry {
        engine::DateTime time;
        std::string text;
    };

    void RebuildVisualElementContents() const;

    std::string name_;
    std::string title_;
    std::deque<Entry> entries_;
    std::size_t totalEvents_ = 0;
    engine::Ref<IElementFactory> elementFactory_;
    engine::Ref<engine::panels::Foldout> contentsFoldout_;
};

}  // namespace Velmora::TesterGUI
