#include "sdk/services/RegisterTypes.h"

namespace Velmora {

void RegisterServiceTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace Velmora
