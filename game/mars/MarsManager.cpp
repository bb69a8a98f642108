/*
 * Runs what the two Mars stages have in common. Loading shows the planet and prepares the
 * upgrades; after that, Operations is the tick, which produces energy, grows the population and
 * then refreshes the texts and cards of the world's HUD. The unlock calls are passed on to the
 * MarsUnlock singleton, so either stage drives the same popup.
 */
#include "game/mars/MarsManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/live/offers/LimitedOfferManager.h"
#include "game/mars/MarsUnlock.h"
#include "game/mars/elements/Populous.h"
#include "game/presentation/hud/WorldHud.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void MarsManager::Describe(TypeBuilder<MarsManager>& type) {
    type.Base<WorldManager>()
        .Field("g_MarsMainObject", &MarsManager::g_MarsMainObject)
        .Field("Upgrades", &MarsManager::Upgrades)
        .Field("OfflineUpgrades", &MarsManager::OfflineUpgrades);
}

// Loading

void MarsManager::BuildPlanet() {
    // A planet that is already there is neither replaced nor moved; one built from the template is
    // placed at its world's own x first.
    if (!g_MarsMainObject) {
        g_MarsMainObject = Instantiate(Template::Load("Planets/MarsPlanet"));
        g_MarsMainObject->SetPosition({InfoOf(GetWorld()).planetX, 0, 0});
    }
    g_MarsMainObject->SetActive(true);
}

void MarsManager::LoadUpgrades() {
    for (const Ref<Upgrade>& upgrade : OfflineUpgrades) {
        // One Guard for each upgrade instead of one around the loop, so that trouble with one need
        // not cost the rest their loading.
        Guard("Loading an upgrade", [&] {
            upgrade->Initialize();
            upgrade->SetButtonElements();
        });
    }
    Guard("Loading the boosts", [&] { Upgrades->Initialize(); });
}

void MarsManager::OnLoaded() {
    WorldHud::Of(GetWorld())->CreationScreen->Child("Scroll View")->Get<ScrollView>()->SetVerticalPosition(1);
}

// Playing

void MarsManager::Operations() {
    // A stage that is not the active world skips the whole tick, population included.
    if (!IsActiveWorld()) return;
    WorldHud& hud = *WorldHud::Of(GetWorld());

    LimitedOfferManager::Instance()->CalcualteOfferTime();
    Produce();
    GrowPopulation();
    GameManager::Instance()->Update2x();
    hud.EnergyPerSec->SetText(ProductionText(false));
    CheckEnergies();
    hud.SetUI();
    // Cleared last, so the steps above can still read what has gathered since the previous tick.
    DataManager::Instance()->ExtraEnergy = 0;
    OfferStarterPack();
}

void MarsManager::GrowPopulation() const {
    // Worked out once, before it is added, so the rate on display is exactly the amount this tick
    // added.
    const float growth = PopulationGrowth(GetWorld());
    Saved<float>& people = DataManager::Instance()->CurrentPopulationMars;
    people += growth;

    const WorldHud& hud = *WorldHud::Of(GetWorld());
    hud.t_HumanPopulation->SetText(DataManager::GetString(people.Get()));
    hud.t_HumansPerSecond->SetText(Concat(DataManager::GetString(growth), " ", GetText("per_second")));
}

void MarsManager::CheckOfflineUpgrades() const {
    for (const Ref<Upgrade>& upgrade : OfflineUpgrades) upgrade->CheckElement();
}

// The world switch

void MarsManager::ActivateMarsUI(bool IsActivate) {
    WorldHud::Of(GetWorld())->SetShown(IsActivate);
}

void MarsManager::OnEnter() {
    if (const auto earth2 = Of(World::Earth2)) earth2->CheckElements();
    // Forced, because an unforced check returns early unless this world already counts as the
    // active one.
    CheckElements(true);
}

void MarsManager::OpenUnlockPopup() {
    MarsUnlock::Instance()->OpenUnlockingMarsPopup();
}

void MarsManager::CloseUnlockPopup() {
    MarsUnlock::Instance()->CloseUnlockingMarsPopup();
}

void MarsManager::ShowUnlockCountdown(const std::optional<UnlockCountdown>& countdown) {
    MarsUnlock::Instance()->ShowCountdown(countdown);
}

}  // namespace game
