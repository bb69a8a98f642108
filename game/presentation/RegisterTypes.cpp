#include "game/presentation/RegisterTypes.h"

namespace game {

void RegisterPresentationTypes([[maybe_unused]] engine::TypeRegistry& registry) {}

}  // namespace game
