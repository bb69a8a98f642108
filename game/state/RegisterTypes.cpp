#include "game/state/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/state/LinkSettings.h"
#include "game/state/loading/LoadGame.h"

namespace game {

void RegisterStateTypes(engine::TypeRegistry& registry) {
    registry.Add<LinkSettings, LoadGame>();
}

}  // namespace game
