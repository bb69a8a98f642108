#include "sdk/foundation/RegisterTypes.h"

namespace Velmora {

void RegisterFoundationTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace Velmora
