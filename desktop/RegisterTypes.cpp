#include "desktop/RegisterTypes.h"

namespace desktop {

void RegisterTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace desktop
