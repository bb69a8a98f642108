#pragma once

#include "sdk/foundation/testerui/EventLog.h"

namespace Velmora::BusinessLogic {

// A tracker's latest events, for the tester overlay, under the tracker's name in words.
class EventHistory : public TesterGUI::EventLog {
public:
    explicit EventHistory(std::string name);
};

}  // namespace Velmora::BusinessLogic
