#include "game/RegisterTypes.h"

namespace game {

void RegisterTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace game
