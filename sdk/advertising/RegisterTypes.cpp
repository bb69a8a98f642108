#include "sdk/advertising/RegisterTypes.h"

namespace Velmora {

void RegisterAdvertisingTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace Velmora
