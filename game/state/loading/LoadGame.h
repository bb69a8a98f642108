#pragma once

#include "engine/scene/Component.h"

namespace game {

// The boot scene's one job: to load the game scene, after a second.
class LoadGame : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace game
