#include "sdk/crosspromo/RegisterTypes.h"

namespace Velmora {

void RegisterCrossPromoTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace Velmora
