#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Colours the halo that travels with the camera: it takes the colour of the planet it is at, and fades between planets.
class WorldGlow : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WorldGlow>& type);

    engine::List<engine::Color> colors;  // by world

private:
    void OnLateUpdate() override;
};

}  // namespace game
