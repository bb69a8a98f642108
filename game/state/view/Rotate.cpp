/*
 * Turns the planet a little on each update and moves the camera between an overview and close-ups.
 * ToggleZoom flips the shared IsZoomedIn flag, and the turning pauses while the player touches the
 * planet, the rotation is switched off for a time, a move to another planet runs or a screen
 * covers the planet.
 */
#include "game/state/view/Rotate.h"

#include "engine/core/Time.h"
#include "engine/os/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DataManager.h"
#include "game/state/view/ScrollRotate.h"

namespace game {
namespace {

constexpr float kUsualSpeed = 15;
constexpr int kMegabytesForTurning = 3000;

constexpr std::array<engine::Vec2, 7> kCloseUps{
    {{-0.45f, 0.43f}, {0.45f, 0.43f}, {-0.45f, -0.39f}, {0.45f, -0.39f}, {0, 0.57f}, {0, 0.27f}, {0, -0.47f}}};
constexpr float kCloseUpFieldOfView = 20;
constexpr engine::Vec2 kOverview{0, -0.925f};
constexpr float kOverviewFieldOfView = 60;

}  // namespace

void Rotate::Describe(engine::TypeBuilder<Rotate>& type) {
    type.Requires<engine::Camera>().Field("CamParent", &Rotate::CamParent).Method("ToggleZoom", &Rotate::ToggleZoom);
}

engine::Saved<float> Rotate::speed() {
    // The second value is the default for a player without a saved speed: 0 on a device with 2000
    // megabytes, 15 on one with 4000.
    return {"Earth_Rotation_Speed", engine::Device::MemoryMegabytes() < kMegabytesForTurning ? 0.f : kUsualSpeed};
}

void Rotate::ToggleZoom(int index) {
    engine::Console::Log("ToggleZoom = " + std::to_string(index));
    if (const auto tutorial = TutorialManager::Instance()) tutorial->g_HandObj->SetActive(false);
    if (IsPlanetCovered()) return;

    // When already zoomed in, the index is ignored and any press leads back to the overview.
    if (*IsZoomedIn) return ZoomOut();
    IsZoomedIn = true;
    // Index 4 gives the position 0, 0.57; an index outside 0 to 6 gives the centre.
    const bool isPreset = index >= 0 && index < std::ssize(kCloseUps);
    PlaceCamera(isPreset ? kCloseUps[index] : engine::Vec2(0), kCloseUpFieldOfView);
}

void Rotate::ZoomOut() {
    IsZoomedIn = false;
    PlaceCamera(kOverview, kOverviewFieldOfView);
    // Zooming out also ends a temporary stop, so the planet can turn again.
    IsTemporaryRotationOff = false;
    if (ActiveWorld() == World::Earth2) (*ZoomedOut)();
}

void Rotate::OnUpdate() {
    const float turning = speed();
    const auto data = DataManager::Instance();
    const bool isHeld = *ScrollRotate::IsTouched || *IsTemporaryRotationOff || (data && data->IsMovingToPlanet);
    // At 15 degrees a second a frame of 0.02 seconds turns it by 0.3 degrees. A saved speed of 0
    // stops the extra speed too.
    if (turning > 0 && !isHeld && !IsPlanetCovered())
        CamParent->Rotate({0, (turning + *ExtraSpeed) * engine::Time::Delta(), 0});
}

void Rotate::PlaceCamera(engine::Vec2 position, float fieldOfView) {
    // Keeps z, since the zoom comes from the field of view and not from the distance.
    GetNode()->SetLocalPosition({position, GetNode()->LocalPosition().z});
    GetNode()->Get<engine::Camera>()->fieldOfView = fieldOfView;
}

bool IsPlanetCovered() {
    const auto ui = UIManager::Instance();
    // Without a UI manager the planet counts as uncovered.
    return ui && ui->CurrentScreen == Screens::Others;
}

}  // namespace game
