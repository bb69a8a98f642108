#pragma once

#include "game/state/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

// Flies a UFO across the sky every few minutes. A tap on it offers triple production for a video.
class UFOManager : public Singleton<UFOManager> {
public:
    static void Describe(engine::TypeBuilder<UFOManager>& type);

    void AnimateUFO();
    void DisableUFO() { ShowUFO(false); }

    // Set in the scene. The UFO has a camera to itself, so that turning and zooming the planet leave it in view.
    engine::Ref<engine::Camera> RayCastCamera;
    engine::Ref<engine::Node> g_UFO;

private:
    void OnStart() override { ScheduleFlight(); }
    void OnUpdate() override;
    void ScheduleFlight();
    void ShowUFO(bool shown) const;

    // The offer, its acceptance and its reward
    void WatchAndGet2XEnergy();
    void PopupFor3X();
    static void More3XEnergy();
};

}  // namespace game
