#pragma once

#include "engine/reflect/Value.h"
#include "sdk/foundation/config/PropertyTree.h"

namespace Velmora::Config {

// Writes a patch into a live object. Lists grow but never shrink, and dictionaries gain no keys. What cannot be
// applied is logged and skipped.
void UpdateContents(const engine::Value& object, const PropertyTree& patch);

}  // namespace Velmora::Config
