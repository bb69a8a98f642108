#include "game/state/view/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/state/view/CameraPositionUpdate.h"
#include "game/state/view/ChildRandomScale.h"
#include "game/state/view/SlotScenery.h"
#include "game/state/view/TiledGlobe.h"
#include "game/state/view/WorldGlow.h"

namespace game {

void RegisterViewTypes(engine::TypeRegistry& registry) {
    registry.Add<CameraPositionUpdate, ChildRandomScale, SlotScenery, TiledGlobe, WorldGlow>();
}

}  // namespace game
