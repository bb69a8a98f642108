#include "sdk/legacy/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/legacy/FirebaseFoldout.h"
#include "sdk/legacy/Sorvik.h"

namespace Velmora {

void RegisterLegacyTypes(engine::TypeRegistry& registry) {
    registry.Add<Tarnwick::Quenlite::Sorvik, TesterGUI::Sorvik::FirebaseFoldout>();
}

}  // namespace Velmora
