#pragma once

namespace engine {

class TypeRegistry;

// Makes the engine's components, assets and text readers known to files.
void RegisterTypes(TypeRegistry& registry);

}  // namespace engine
