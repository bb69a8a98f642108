/*
 * Makes the Mars types known to the registry: the first stage, then the second, then the popup and
 * decoration. Shared bases such as MarsHud and MarsUpgrades are not added themselves, only the
 * types derived from them.
 */
#include "game/mars/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/mars/GameManagerMars.h"
#include "game/mars/GameManagerMars2.h"
#include "game/mars/MarsHud.h"
#include "game/mars/MarsObjs.h"
#include "game/mars/MarsUnlock.h"

namespace game {

void RegisterMarsTypes(engine::TypeRegistry& registry) {
    registry.Add<GameManagerMars, UIManagerMars, NewMarsUpgrades>();
    registry.Add<NewMarsElement, NewMarsPreservationElement, NewMarsProtectionElement>();
    registry.Add<GameManagerMars2, UIManagerMars2>();
    registry.Add<NewMarsElement2, NewMarsPreservationElement2, NewMarsProtectionElement2>();
    registry.Add<MarsUnlock, MarsObjs, MarsObjsManager>();
}

}  // namespace game
