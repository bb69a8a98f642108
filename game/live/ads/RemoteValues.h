#pragma once

#include <vector>

#include "sdk/services/EventData.h"

namespace game {

// The texts of one fetch of remote configuration. An absent, empty or unreadable value gives the default; an
// unreadable one also leaves a line on the standard output.
class RemoteValues {
public:
    RemoteValues() = default;
    explicit RemoteValues(Velmora::StringMap values) : values_(std::move(values)) {}

    std::string GetValueForKey(std::string_view key) const;
    std::string GetStringData(std::string_view key, const std::string& defaultValue) const;
    int GetIntData(std::string_view key, int defaultValue) const;
    // "True" or "False" in any case; "1" and "0" are unreadable.
    bool GetBoolData(std::string_view key, bool defaultValue) const;

    // Lists with commas. A piece that is no number throws. A list of texts also ends in a comma.
    static std::vector<int> GetUtilitiesValues(std::string_view rcValue);
    static std::string ConvertStringListToString(const std::vector<int>& numbers);
    static std::string ConvertStringArrayToString(const std::vector<std::string>& texts);

private:
    Velmora::StringMap values_;
};

}  // namespace game
