#include "engine/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace engine
