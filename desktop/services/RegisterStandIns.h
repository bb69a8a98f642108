#pragma once

namespace engine {
class TypeRegistry;
}

namespace desktop {

// The stand-ins of the outside SDKs beneath the SDK's services.
void RegisterServiceStandIns(engine::TypeRegistry& registry);

}  // namespace desktop
