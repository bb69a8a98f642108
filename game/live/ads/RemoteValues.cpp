/*
 * Turns the texts of a remote fetch into typed values, and lists into comma-separated text and
 * back. The typed getters go through GetValueForKey and then ParseOr, which settles when the
 * default is used.
 */
#include "game/live/ads/RemoteValues.h"

#include <iostream>

#include "engine/core/FormatError.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace game {
namespace {

template <class T>
T ParseOr(const std::string& text, T (*parse)(std::string_view), T defaultValue) {
    try {
        // An empty text never reaches the parser. Only a FormatError is turned into the default;
        // another exception would pass through to the caller.
        return text.empty() ? defaultValue : parse(text);
    } catch (const engine::FormatError& error) {
        std::cout << "Parse Error: " << error.what() << std::endl;
        return defaultValue;
    }
}

}  // namespace

// An absent key and a key with an empty value both give an empty text, so callers cannot tell them
// apart.
std::string RemoteValues::GetValueForKey(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::string RemoteValues::GetStringData(std::string_view key, const std::string& defaultValue) const {
    const std::string value = GetValueForKey(key);
    return value.empty() ? defaultValue : value;
}

int RemoteValues::GetIntData(std::string_view key, int defaultValue) const {
    return ParseOr(GetValueForKey(key), engine::ParseInt, defaultValue);
}

bool RemoteValues::GetBoolData(std::string_view key, bool defaultValue) const {
    return ParseOr(GetValueForKey(key), engine::ParseBool, defaultValue);
}

std::vector<int> RemoteValues::GetUtilitiesValues(std::string_view rcValue) {
    std::vector<int> numbers;
    for (const std::string& piece : engine::Split(rcValue, ',')) numbers.push_back(engine::ParseInt(piece));
    return numbers;
}

std::string RemoteValues::ConvertStringListToString(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    for (const int number : numbers) texts.push_back(std::to_string(number));
    return engine::Join(",", texts);
}

// The texts "a" and "b" give "a,b,", while an empty list gives an empty text and no lone comma.
std::string RemoteValues::ConvertStringArrayToString(const std::vector<std::string>& texts) {
    return texts.empty() ? "" : engine::Join(",", texts) + ",";
}

}  // namespace game
