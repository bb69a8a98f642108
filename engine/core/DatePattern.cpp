#include "engine/core/DatePattern.h"

#include "engine/core/TimeSpan.h"

namespace engine::detail {

std::string ExpandPattern(std::string_view pattern, const PatternField& field) {
    std::string text;
    while (!pattern.empty()) {
        size_t length = 0;
        if (pattern.front() == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else if (pattern.front() == '\'') {
            const size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            length = close + 1;
        } else {
            length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            text += field(pattern.front(), static_cast<int>(length)).value_or(std::string(length, pattern.front()));
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string ZeroPadded(std::int64_t value, int width) {
    return fmt::format("{:0{}}", std::abs(value), width);
}

std::string SecondFraction(std::int64_t ticks, int digits) {
    return ZeroPadded(ticks % TimeSpan::kTicksPerSecond, 7).substr(0, digits);
}

}  // namespace engine::detail
