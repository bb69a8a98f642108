/*
 * Leaves the boot scene for the Game scene after one second.
 */
#include "game/state/loading/LoadGame.h"

#include "engine/scene/Scene.h"

namespace game {

void LoadGame::OnStart() {
    Invoke(1, [] { engine::Scene::Load("Game"); });
}

}  // namespace game
