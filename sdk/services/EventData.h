#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora {

// What an analytics parameter can be; the first alternative is a missing value.
using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using EventParameters = OrderedMap<std::string, EventValue>;
using StringMap = std::map<std::string, std::string, std::less<>>;

// Empty for a missing value.
std::string ToString(const EventValue& value);

}  // namespace Velmora
