/*
 * Registers the game's types by passing one registry to the function of each area in turn, so that
 * a single call covers them all. An area added here needs both its header above and its call
 * below.
 */
#include "game/RegisterTypes.h"

#include "game/elements/RegisterTypes.h"
#include "game/elements/placement/RegisterTypes.h"
#include "game/live/RegisterTypes.h"
#include "game/mars/RegisterTypes.h"
#include "game/minigames/RegisterTypes.h"
#include "game/presentation/RegisterTypes.h"
#include "game/state/RegisterTypes.h"
#include "game/upgrades/RegisterTypes.h"
#include "game/world2/RegisterTypes.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& registry) {
    RegisterStateTypes(registry);
    RegisterElementTypes(registry);
    RegisterPlacementTypes(registry);
    RegisterUpgradeTypes(registry);
    RegisterMarsTypes(registry);
    RegisterPresentationTypes(registry);
    RegisterLiveTypes(registry);
    RegisterMiniGameTypes(registry);
    RegisterWorld2Types(registry);
}

}  // namespace game
