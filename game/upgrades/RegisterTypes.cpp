#include "game/upgrades/RegisterTypes.h"

namespace game {

void RegisterUpgradeTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace game
