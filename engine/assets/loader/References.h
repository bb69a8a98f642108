#pragma once

#include <functional>
#include <unordered_map>

#include "engine/reflect/Value.h"

// Walks over the Refs that a value holds, however deep in its described fields, lists and maps.
namespace engine::detail {

void VisitReferents(const Value& value, const std::function<void(Object&)>& visit);

// The value itself if it refers to none of the keys, and otherwise a copy that refers to their replacements.
using Replacements = std::unordered_map<const Object*, Object*>;
Value WithReplacedReferents(const Value& value, const Replacements& replacements);

}  // namespace engine::detail
