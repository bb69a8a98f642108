#pragma once

namespace engine {

class TypeRegistry;

// The interface's components, and the shorthand that files may use for them. See docs/interface.md.
void RegisterInterfaceTypes(TypeRegistry& registry);

}  // namespace engine
