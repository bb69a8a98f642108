#include "game/state/RegisterTypes.h"

namespace game {

void RegisterStateTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace game
