/*
 * Adds the facade component and the two tester panels to the registry in a single call, identified
 * by their types.
 */
#include "sdk/legacy/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/legacy/FirebaseFoldout.h"
#include "sdk/legacy/Sorvik.h"
#include "sdk/legacy/SorvikAdsTesterGUI.h"

namespace Velmora {

void RegisterLegacyTypes(engine::TypeRegistry& registry) {
    registry.Add<Tarnwick::Quenlite::Sorvik, TesterGUI::Sorvik::FirebaseFoldout, TesterGUI::SorvikAdsTesterGUI>();
}

}  // namespace Velmora
