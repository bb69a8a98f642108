// The switch between worlds.

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/elements/earth/Element.h"
#include "game/live/floating/RandomRewardManager.h"
#include "game/live/missions/MissionManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/level/LevelUp.h"
#include "game/state/view/CameraPositionUpdate.h"
#include "game/state/view/Rotate.h"
#include "game/state/view/ScrollRotate.h"

namespace game {

using namespace engine;

namespace {

// Shared by all three camera tweens, so that the end of one can stand for the end of all.
constexpr float kCameraMoveSeconds = 2;
constexpr float kAtmosphereScale = 0.83f;

bool IsActivatedOnEarth(GameManager::ElementPosition position) {
    return GameManager::Instance()->Elements[position]->IsActivated();
}

// Tells whether the world may be entered. If not, the player is shown how to unlock it.
bool PassGate(World world) {
    if (world == World::Earth2) Economy(world).Unlock();
    if (Economy(world).IsUnlocked()) return true;

    // Once Earth's kAI element is activated, the refused world opens its own unlock popup. Before
    // that the player gets the Mars popup, whichever world was asked for.
    if (IsActivatedOnEarth(GameManager::kAI)) {
        WorldManager::Of(world)->OpenUnlockPopup();
    } else {
        GameManager::Instance()->OpenMarsPopup();
    }
    return false;
}

// The atmosphere of the entered world is switched on but shrunk to nothing like the others.
// ActivateAtmosphere lets it grow when the camera arrives.
void ShowOnly(WorldManager& entered) {
    for (const Ref<WorldManager>& manager : WorldManager::All()) {
        if (manager != &entered) manager->ActivateUI(false);
        if (manager->Atmosphere) {
            manager->Atmosphere->SetActive(manager == &entered);
            manager->Atmosphere->SetLocalScale(Vec3(0));
        }
    }
    entered.ActivateUI(true);

    const WorldInfo& info = InfoOf(entered.GetWorld());
    UIManager::Instance()->WorldTagTxt->SetText(Concat(GetText(info.captionKey), info.captionSuffix));
}

// Each Earth shows its own missions again as it is entered; Mars has none.
void HideMissions(World entered) {
    const auto missions = MissionManager::Instance();
    if (entered != World::Earth) missions->g_MissionsHUDIcon->SetActive(false);
    if (IsMars(entered)) missions->MissionProgressBarBGObj->SetActive(false);
}

// Uses up the flag and moves the closing time to now, so that an absence already paid for is not
// counted again from the old time.
void RestartTimeAwayIfPaid(WorldManager& manager) {
    if (!manager.IsOfflineTaken) return;
    manager.IsOfflineTaken = false;
    manager.GetEconomy().LastCloseTime = Clock::Now();
}

}  // namespace

void DataManager::ActivateUIs(int index) {
    ActivateUIs(WorldAt(index));
}

// Runs a switch up to the start of the camera's flight. The rest waits for arrival: the lift tween
// calls ActivateAtmosphere, which removes the overlay, and Complete, which gives the buttons back.
// A world refused by the gate leaves the current one as it is.
void DataManager::ActivateUIs(World world) {
    if (!PassGate(world)) return;
    // A scene may leave out any world but Earth.
    if (!WorldManager::Of(world)) world = World::Earth;
    WorldManager& manager = *WorldManager::Of(world);
    Console::Log(Concat(InfoOf(world).name, " Displayed"));

    manager.Initialize();
    ShowOnly(manager);
    HideMissions(world);
    ArrangeWorldButtons(world);
    // A close-up of the world that is left would keep the camera away from the next planet.
    if (const auto view = Rotate::Instance(); view && *Rotate::IsZoomedIn) view->ZoomOut();
    MoveCameraTo(manager);
    manager.OnEnter();
    // Has to follow MoveCameraTo, which reads IsOfflineTaken to decide on the loading overlay.
    // Cleared earlier, the flag would bring up the overlay every time.
    RestartTimeAwayIfPaid(manager);

    LastPlanetActive = IndexOf(world);
    RandomRewardManager::Instance()->DisableReward();
    LevelUp::Instance()->SetElapsedTime();
    WorldActivated(world);
}

// The buttons lead to the other worlds, and wait until the camera has arrived.
void DataManager::ArrangeWorldButtons(World entered) {
    // With IsWorld2Enabled off, Earth2 counts as closed and Mars is in sight from the start. With
    // it on, Mars appears once either world is unlocked or Earth's kMicroOrganism element is
    // activated.
    const bool earth2Open = IsWorld2Enabled && Economy(World::Earth2).IsUnlocked();
    const bool marsInSight = !IsWorld2Enabled || earth2Open || Economy(World::Mars).IsUnlocked() ||
                             IsActivatedOnEarth(GameManager::kMicroOrganism);
    g_EarthButton->SetActive(entered != World::Earth);
    g_MarsButton->SetActive(!IsMars(entered) && marsInSight);
    g_Earth2Button->SetActive(entered != World::Earth2 && earth2Open);
    // Earth's tick keeps the padlocks up to date, but it stands still in the other worlds.
    g_MarsLock->SetActive(!Economy(World::Mars).IsUnlocked() && !IsActivatedOnEarth(GameManager::kAI));
    if (earth2Open) g_Earth2Lock->SetActive(false);
    // Complete undoes this at the end of the flight.
    LetWorldButtonsTakeTouches(false);
}

// The buttons stay visible and keep their state; only their images stop catching touches, so a tap
// on them in mid-flight does not start another switch.
void DataManager::LetWorldButtonsTakeTouches(bool take) {
    for (const Ref<Button>& button : {EarthButton, MarsButton, Earth2Button}) button->GetImage()->hitTest = take;
}

void DataManager::MoveCameraTo(const WorldManager& manager) {
    const WorldInfo& info = InfoOf(manager.GetWorld());
    IsMovingToPlanet = true;
    if (!manager.IsOfflineTaken) GameManager::ShowLoadingOverlay(true);

    // An earlier flight left running would pull at the same axes, and its lift would announce an
    // arrival too soon.
    cameraTravel_.Cancel();
    cameraLift_.Cancel();
    cameraPitch_.Cancel();
    // The motion is split over two nodes: g_Camera travels along x between the planets, while
    // g_Camera2 takes the pitch and the local height.
    cameraPitch_ = Tween::RotateLocalX(g_Camera2, info.cameraPitch, kCameraMoveSeconds).Ease(Easing::InOutExpo);
    cameraTravel_ = Tween::MoveX(g_Camera, info.planetX, kCameraMoveSeconds).Ease(Easing::InOutExpo);
    // Only this tween reports the arrival. Giving it a shorter duration than the others would end
    // the switch while the camera still moves.
    cameraLift_ = Tween::MoveLocalY(g_Camera2, info.cameraHeight, kCameraMoveSeconds)
                      .Ease(Easing::InOutExpo)
                      .OnComplete(this, &DataManager::ActivateAtmosphere);

    // The resting height has to follow the new world, or the camera would later be sent back to
    // the height of the one it left. Both helpers may be absent.
    if (const auto rest = CameraPositionUpdate::Instance()) rest->defaultPosition.y = info.cameraHeight;
    if (const auto pinch = ScrollRotate::Instance()) pinch->moveCamVal = info.pinchLift;
}

// Looks up the active world on arrival instead of being handed one. The flight is marked as
// finished before the offline earnings are worked out.
void DataManager::ActivateAtmosphere() {
    const Ref<WorldManager> manager = WorldManager::Active();
    GameManager::ShowLoadingOverlay(false);
    if (manager->Atmosphere) Tween::Scale(manager->Atmosphere, kAtmosphereScale, 0.3f);
    Complete();
    manager->CalculateOfflineEarnings();
}

void DataManager::Complete() {
    IsMovingToPlanet = false;
    LetWorldButtonsTakeTouches(true);
}

// Unlocks before switching, because PassGate would otherwise turn the player away. If Mars is
// already unlocked, there is no switch and only the button's colour is reset.
void DataManager::UnlockMarsNow() {
    if (!Economy(World::Mars).IsUnlocked()) {
        Economy(World::Mars).Unlock();
        TutorialManager::Instance()->DisableHand();
        TutorialManager::Instance()->DisableMessage();
        ActivateUIs(World::Mars);
    }
    MarsButton->GetImage()->color = Color::White();
}

}  // namespace game
