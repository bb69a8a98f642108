#include "game/live/RegisterTypes.h"

namespace game {

void RegisterLiveTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace game
