#include "game/state/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/state/LinkSettings.h"
#include "game/state/loading/LoadGame.h"
#include "game/state/view/RegisterTypes.h"

namespace game {

void RegisterStateTypes(engine::TypeRegistry& registry) {
    RegisterViewTypes(registry);
    registry.Add<LinkSettings, LoadGame>();
}

}  // namespace game
