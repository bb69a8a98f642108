/*
 * Runs what the worlds have in common: the start of play, a tick each second, sun taps, the gem
 * and prestige labels, and the choice of language. Initialize opens a world and lets
 * InvokeOperations start the loop after a short delay; callOperations_ then holds it, so a second
 * start adds no second loop. Ticks and taps go to whichever world is active at that moment. The
 * labels follow writes to the saved values, to which the two Show methods are hooked.
 */
#include "game/state/DataManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/os/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"
#include "game/state/level/LevelUp.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

// ActivateUIs has two overloads, so its plain address would be ambiguous; the lambda picks the one
// that takes a World.
void DataManager::Describe(TypeBuilder<DataManager>& type) {
    type.Field("IsMarsEnabled", &DataManager::IsMarsEnabled)
        .Field("IsWorld2Enabled", &DataManager::IsWorld2Enabled)
        .Field("EarthButton", &DataManager::EarthButton)
        .Field("MarsButton", &DataManager::MarsButton)
        .Field("Earth2Button", &DataManager::Earth2Button)
        .Field("g_MarsLock", &DataManager::g_MarsLock)
        .Field("g_Earth2Lock", &DataManager::g_Earth2Lock)
        .Field("g_Camera", &DataManager::g_Camera)
        .Field("g_Camera2", &DataManager::g_Camera2)
        .Field("t_Sun", &DataManager::t_Sun)
        .Field("t_SunMultiplier", &DataManager::t_SunMultiplier)
        .Field("t_SunMultiplierTimer", &DataManager::t_SunMultiplierTimer)
        .Field("g_PrestigeScreen", &DataManager::g_PrestigeScreen)
        .Field("t_PrestigeScreenText", &DataManager::t_PrestigeScreenText)
        .Method("TapForEnergy", &DataManager::TapForEnergy)
        .Method("SelectLanguage", &DataManager::SelectLanguage)
        .Method("Complete", &DataManager::Complete)
        .Method("ObtainPrestigePopup", &DataManager::ObtainPrestigePopup)
        .Method("RedeemPrestige", &DataManager::RedeemPrestige)
        .Method("ActivateUIs", [](DataManager& self, World world) { self.ActivateUIs(world); });
}

void DataManager::OnCreate() {
    constexpr int kLowEndMegabytes = 3999;
    // The limit is inclusive: 3999 megabytes counts as low-end, 4000 does not.
    IsLowEndMode = Device::MemoryMegabytes() <= kLowEndMegabytes;

    // Points still waiting must not outnumber the total ever taken, so the total is raised to
    // match: 5 waiting with a total of 3 makes it 5.
    if (PrestigePoints > PrestigePointsActualGained) PrestigePointsActualGained = PrestigePoints;
    g_EarthButton = EarthButton->GetNode();
    g_MarsButton = MarsButton->GetNode();
    g_Earth2Button = Earth2Button->GetNode();
    // Written back for the sake of their labels.
    PremiumCurrency = PremiumCurrency.Get();
    PrestigePoints = PrestigePoints.Get();
}

void DataManager::OnStart() {
    StartPrestigeGrowth();
}

// A write of -5 is shown and returned as 0. Without a UIManager the label is skipped, but the
// value is still returned.
int DataManager::ShowGems(int gems) {
    gems = std::max(gems, 0);
    if (const auto ui = UIManager::Instance()) SetTextIfPresent(ui->t_PremiumCurrency, GetString(gems));
    return gems;
}

int DataManager::ShowPrestigePoints(int points) {
    if (const auto ui = UIManager::Instance())
        SetTextIfPresent(ui->t_EsteemPoints, GetText("prestige_points", {ToText(points)}));
    return points;
}

void DataManager::Initialize() {
    // Mars is locked again when the subscription that opened it has ended.
    if (IsMars(ActiveWorld()) && !ActiveEconomy().IsUnlocked()) LastPlanetActive = IndexOf(World::Earth);
    // Has to follow the Mars check, because ActivateUIs answers a locked Mars with its prompt
    // instead of opening a world.
    ActivateUIs(ActiveWorld());
    StartRoutine(InvokeOperations());
    if (!IsWorld2Enabled) g_Earth2Button->SetActive(false);
    RealAdsManager::Instance()->IsAlreadyLoaded = true;
}

Routine DataManager::InvokeOperations() {
    co_await Seconds(0.1f);
    if (!callOperations_.IsRunning()) callOperations_ = StartRoutine(DoOperationsPerInRepeat());
}

Routine DataManager::DoOperationsPerInRepeat() {
    while (true) {
        // The active world is looked up on each pass, so a switch needs no restart of the loop. A
        // locked world gets no tick, but the loop keeps running and serves it once it is unlocked.
        if (ActiveEconomy().IsUnlocked()) Guard("The world's tick", [] { WorldManager::Active()->Operations(); });
        co_await Seconds(1);
    }
}

void DataManager::CancelInvokeOfOperations() {
    callOperations_.Stop();
}

// A new timer that writes to the save has to be stopped here too. Nothing in this method starts
// them again.
void DataManager::StopTimers() {
    CancelInvokeOfOperations();
    CancelInvoke(&DataManager::SetPretigeValue);
    LevelUp::Instance()->StopFilling();
}

void DataManager::TapForEnergy() {
    AnalyticsManager::Instance()->LogBasicGAEvent("TapOnSun");
    // A tap worth 200 with an extra factor of 2 earns 400. ExtraEnergy is replaced, not added to,
    // so after two taps it holds only the second, while Earn has received both.
    const float energy = ActiveEconomy().TapEnergy * SunEnergyExtraMultiplier;
    WorldManager::Active()->Earn(energy);
    ExtraEnergy = energy;
    ParticleManager::Instance()->GenerateEnergyParticle("+" + GetString(energy), t_Sun);

    const auto tutorial = TutorialManager::Instance();
    tutorial->DisableMessage();
    tutorial->IsSunTapped = true;
    UIManager::Instance()->b_MultilierTen->GetNode()->SetActive(true);
    IsInitNotificationAvailable = true;
}

void DataManager::SelectLanguage(int id) {
    const auto ui = UIManager::Instance();
    UpdateLanguage(id);
    ui->IsLanguage = id;
    LocalizationManager::SetLanguage(id);
    ui->i_SelectedLanguage->sprite = ui->s_Languages[id];
}

// Only recolours the boxes; an id outside the list leaves them all in the off colour.
void DataManager::UpdateLanguage(int id) {
    const auto ui = UIManager::Instance();
    for (int i = 0; i < ui->languageBoxImg.Count(); ++i) {
        ui->languageBoxImg[i]->color = i == id ? ui->languageBoxOn : ui->languageBoxOff;
    }
}

// Loading the current scene by name starts it afresh. The overlay and the close times come first,
// before the load can replace the scene.
void DataManager::ReloadScene() {
    GameManager::ShowLoadingOverlay(true);
    StampCloseTimes();
    Scene::Load(Scene::Name());
}

}  // namespace game
