#pragma once

#include "sdk/foundation/testerui/EventLog.h"

namespace Velmora::Advertisements::Selectors {

// The latest few events of a selector, and a foldout of the tester overlay that lists them.
class EventHistory : public TesterGUI::EventLog {
public:
    explicit EventHistory(std::string name) : EventLog(name, name) {}
};

}  // namespace Velmora::Advertisements::Selectors
