#include "sdk/tester/RegisterTypes.h"

namespace Velmora {

void RegisterTesterTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace Velmora
