/*
 * Turns a console message into the text and colour of a list row, and tests messages against a set
 * of filter strings. The row code reads the buffer it was last given and a configuration held by
 * reference, so a changed setting shows the next time a row is bound. The filter keeps its own
 * strings and case switch and doesn't look at that configuration.
 */
#include "sdk/tester/console/ConsoleLineHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/UIStyles.h"

namespace Velmora::TesterGUI {

void ConsoleLineHandler::BindItem(engine::panels::Element& element, int index) const {
    const int count = buffer_ ? buffer_->Count() : 0;
    // With no buffer set the count is 0, so index 0 is refused too, and the row keeps what it
    // showed before.
    if (index >= count) return Log::ErrorFormat("requested index {0} is larger than {1}", index, count);
    const ConsoleMessage& message = buffer_->Items().at(index);
    dynamic_cast<engine::panels::Label&>(element).SetText(TextOf(message));
    element.style.color = ColorOf(message);
}

std::string ConsoleLineHandler::TextOf(const ConsoleMessage& message) const {
    // Lengths are counted and cut in code points, since cutting the UTF-8 bytes could split a
    // character.
    const std::u32string characters = engine::ToCodePoints(message.message);
    const int length = static_cast<int>(characters.size()), longest = config_.settings.maxMessageLen;
    std::string text = message.message;
    if (config_.useMessageZoom) {
        // The start is clamped because substr throws when it lies past the end: a start of 20 in a
        // 5-character message becomes 5 and gives an empty stretch. Zoom takes precedence over
        // trimming.
        text = "〖  " +
               engine::ToUtf8(characters.substr(std::clamp(config_.zoomStart, 0, length), config_.zoomLength)) + " 〗";
    } else if (longest >= 0 && length > longest) {
        // With a limit of 10, a 12-character message keeps its first 10 and gains the note, while
        // one of exactly 10 is left whole. A negative limit turns trimming off.
        text = engine::ToUtf8(characters.substr(0, longest)) + " (log trimmed)";
    }
    return config_.lineNumbers ? engine::Concat(message.sequenceNumber, " ", text) : text;
}

engine::Color ConsoleLineHandler::ColorOf(const ConsoleMessage& message) const {
    if (config_.enableColorFiltering) {
        const auto contains = config_.caseInsensitive ? engine::ContainsIgnoreCase : engine::Contains;
        // The first enabled preset that matches wins, so the order of the presets matters. While
        // colour filtering is on, the message type has no say.
        for (const ColorFilterConfiguration& preset : config_.settings.colorFilters) {
            if (preset.enabled && contains(message.message, preset.filterString)) return preset.color;
        }
        return UIStyles::dimColor;
    }
    switch (message.type) {
        case engine::LogKind::Error: return UIStyles::errorColor;
        case engine::LogKind::Exception: return UIStyles::exceptionColor;
        case engine::LogKind::Warning: return UIStyles::warningColor;
        case engine::LogKind::Info: break;
    }
    return UIStyles::normalColor;
}

void ConsoleMessageFilter::SetFilters(std::vector<std::string> newFilters, bool invertFilter) {
    filterStrings_ = std::move(newFilters);
    invert_ = invertFilter;
}

bool ConsoleMessageFilter::ShouldDisplayMessage(const ConsoleMessage& message) const {
    const std::string text = ignoreCase ? engine::ToLower(message.message) : message.message;
    // The comparison with invert_ works as an exclusive or. Without any usable string nothing
    // matches, so a plain filter passes no message and an inverted one passes all. Empty strings
    // are skipped because they would otherwise match every message.
    return invert_ != std::ranges::any_of(filterStrings_, [&](const std::string& part) {
               return !part.empty() && engine::Contains(text, part);
           });
}

}  // namespace Velmora::TesterGUI
