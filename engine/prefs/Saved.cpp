/*
 * Turns lists of int into the comma-separated text that Saved stores and back, and logs stored
 * numbers that were found damaged.
 */
#include "engine/prefs/Saved.h"

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace engine::detail {

std::string JoinInts(const std::vector<int>& numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

std::vector<int> SplitInts(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        // A piece that is no number is dropped, so the rest of the list survives and later items
        // move up.
        if (const std::optional<int> number = TryParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

namespace {
void ReportDamaged(const std::string& key, std::string_view value) {
    Console::Error(fmt::format("The saved {} was damaged ({}), so it starts again from its default.", key, value));
}
}  // namespace

void ReportDamaged(const std::string& key, int value) {
    // The formatted text selects the string_view overload above.
    ReportDamaged(key, fmt::format("{}", value));
}
void ReportDamaged(const std::string& key, float value) {
    ReportDamaged(key, fmt::format("{}", value));
}

}  // namespace engine::detail
