#pragma once

#include <deque>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::Advertisements::Selectors {

// The latest few events of a selector, and a foldout of the tester overlay that lists them.
class EventHistory {
public:
    explicit EventHistory(std::string name) : name_(std::move(name)) {}

    void AddToHistory(std::string eventToLog);
    // It is kept up to date for as long as the factory lasts.
    TesterGUI::FoldoutPtr GetVisualElement(TesterGUI::IElementFactory& factory);

private:
    void RebuildVisualElementContents() const;

    std::string name_;
    std::deque<std::pair<engine::DateTime, std::string>> eventHistory_;
    int totalEvents_ = 0;
    engine::Ref<TesterGUI::IElementFactory> contents_;
};

}  // namespace Velmora::Advertisements::Selectors
