/*
 * Declares the call that makes the upgrade types known to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterUpgradeTypes(engine::TypeRegistry& registry);

}  // namespace game
