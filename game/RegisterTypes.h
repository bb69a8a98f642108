#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Makes the game's components and assets known to scenes, configuration and discovery.
void RegisterTypes(engine::TypeRegistry& registry);

}  // namespace game
