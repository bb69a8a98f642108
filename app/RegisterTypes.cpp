#include "app/RegisterTypes.h"

namespace app {

void RegisterTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace app
