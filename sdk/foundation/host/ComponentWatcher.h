#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

// Lets a plain object follow the life of a node.
class ComponentWatcher final : public engine::Component {
public:
    // This event hides Component::Enabled().
    engine::Delegate<> Enabled;
    engine::Delegate<> Disabled;
    engine::Delegate<> Destroyed;

private:
    void OnEnable() override { Enabled(); }
    void OnDisable() override { Disabled(); }
    void OnDestroy() override { Destroyed(); }
};

}  // namespace Velmora
