#include "game/elements/RegisterTypes.h"

namespace game {

void RegisterElementTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace game
