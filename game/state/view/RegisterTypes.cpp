/*
 * Adds the view components to the type registry. InputController has no header of its own above
 * and comes in through one of the others, so removing an include that looks unused can break this
 * list.
 */
#include "game/state/view/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/state/view/CameraPositionUpdate.h"
#include "game/state/view/ChildRandomScale.h"
#include "game/state/view/Rotate.h"
#include "game/state/view/ScrollRotate.h"
#include "game/state/view/SlotScenery.h"
#include "game/state/view/SwipeManager.h"
#include "game/state/view/TiledGlobe.h"
#include "game/state/view/WorldGlow.h"

namespace game {

void RegisterViewTypes(engine::TypeRegistry& registry) {
    registry.Add<Rotate, ScrollRotate, CameraPositionUpdate, SwipeManager, InputController>();
    registry.Add<ChildRandomScale, SlotScenery, TiledGlobe, WorldGlow>();
}

}  // namespace game
