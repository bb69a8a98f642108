#pragma once

#include "engine/panels/Label.h"
#include "sdk/tester/configuration/Settings.h"
#include "sdk/tester/console/MessageList.h"

namespace Velmora::TesterGUI {

// How the console shows and matches its lines. The console's panel changes it.
struct ConsoleLineHandlerConfiguration {
    ConsoleConfiguration settings;
    bool enableColorFiltering = false;
    bool lineNumbers = false;
    bool caseInsensitive = false;
    bool invertFilter = false;
    // Shows the same stretch of every line, counted in characters.
    bool useMessageZoom = false;
    int zoomStart = 20;
    int zoomLength = 200;
};

// Makes and fills the rows of the console's list.
class ConsoleLineHandler {
public:
    explicit ConsoleLineHandler(const ConsoleLineHandlerConfiguration& config) : config_(config) {}

    void SetBuffer(const MessageList& buffer) { buffer_ = &buffer; }
    static engine::panels::ElementPtr MakeItem() { return std::make_shared<engine::panels::Label>(); }
    void BindItem(engine::panels::Element& element, int index) const;

private:
    std::string TextOf(const ConsoleMessage& message) const;
    engine::Color ColorOf(const ConsoleMessage& message) const;

    const ConsoleLineHandlerConfiguration& config_;
    const MessageList* buffer_ = nullptr;
};

// Passes the messages that hold any of its strings, or, inverted, none of them.
class ConsoleMessageFilter {
public:
    void SetFilters(std::vector<std::string> newFilters, bool invertFilter);
    bool ShouldDisplayMessage(const ConsoleMessage& message) const;
    const std::vector<std::string>& FilterStrings() const { return filterStrings_; }

    // Compares with the message in lower case; the strings must be so already.
    bool ignoreCase = false;

private:
    std::vector<std::string> filterStrings_;
    bool invert_ = false;
};

}  // namespace Velmora::TesterGUI
