/*
 * Extends the common Mars stage with creation cards and five shields. Building the planet gathers
 * the slots and sizes the lists that run parallel to the elements. Loading the upgrades then ties
 * both kinds of purchase to CheckBoosts, so buying in one refreshes the other. Disasters, gifts
 * and reports work on the same three element lists, each on its own selection of them.
 */
#include "game/mars/GameManagerMars.h"

#include "game/elements/placement/Gift.h"
#include "game/state/DisasterManager.h"

namespace game {

using namespace engine;

void GameManagerMars::Describe(TypeBuilder<GameManagerMars>& type) {
    type.Base<MarsStage>()
        .Field("CreationUpgrades", &GameManagerMars::CreationUpgrades)
        .Field("DisableAtmpsphereElementIcon", &GameManagerMars::DisableAtmpsphereElementIcon);
}

void GameManagerMars::BuildPlanet() {
    MarsStage::BuildPlanet();
    InitializeMarsObjects();
    ElementsNotActivated.resize(Elements.size());
    ElementsNotActivatedPreservation.resize(PreservationElements.size());
    AtmosphereElementsNotActivated.resize(AtmosphereElements.size());
}

void GameManagerMars::InitializeMarsObjects() {
    GatherSlots(g_MarsMainObject, {"Planet"}, {{"Mars", &MarsObjects}});

    Atmosphere->SetActive(true);  // its slots are made when it first shows
    // The resize has to come before the addresses of entries 0 to 4 are taken below, and it needs
    // at least five atmosphere elements for them to exist.
    AtmosphereObjects.resize(AtmosphereElements.size());
    GatherSlots(Atmosphere, {},
                {{"Magnetic", &AtmosphereObjects[0]},
                 {"Plasma", &AtmosphereObjects[1]},
                 {"Electro", &AtmosphereObjects[2]},
                 {"Cosmic", &AtmosphereObjects[3]},
                 {"UVShield", &AtmosphereObjects[4]}});
}

void GameManagerMars::LoadUpgrades() {
    MarsStage::LoadUpgrades();
    CreationUpgrades->Initialize();
    CreationUpgrades->SetButtonElements();
    // Both kinds of row show the same yields, and draw on the same balance.
    Upgrades->StepTaken.Add(this, &GameManagerMars::CheckBoosts);
    CreationUpgrades->CardTaken.Add(this, &GameManagerMars::CheckBoosts);
}

// Runs after a step in either kind of upgrade, so CreationUpgrades must be set by then. The base
// refreshes its own rows and the second call the creation cards.
void GameManagerMars::CheckBoosts() {
    MarsStage::CheckBoosts();
    CreationUpgrades->CheckElement();
}

void GameManagerMars::SufferDisaster() {
    DisasterManager::TakeTenth(Elements);
    DisasterManager::TakeTenth(PreservationElements);
    DisasterManager::TakeTenth(AtmosphereElements);
}

// Only the shields' meters advance, although SufferDisaster takes its toll on all three lists.
void GameManagerMars::AdvanceDisasterMeters(float amount) {
    DisasterManager::AdvanceMeters(AtmosphereElements, amount);
}

List<Gift> GameManagerMars::CreationGifts() const {
    return GiftsOf(Elements);
}

void GameManagerMars::ReportPurchases() const {
    ReportClicks("MarsCreationUpgrades", Elements);
    ReportClicks("MarsPreservationUpgrades", PreservationElements);
    ReportClicks("MarsProtectionUpgrades", AtmosphereElements);
    // Offline upgrades are told apart by position: 0 is reported as capacity and 1 as time, so
    // reordering that list would swap the two figures.
    ReportClicks("OfflineUpgradesMars", "Capacity", OfflineUpgrades[0]->NumberOfClicks());
    ReportClicks("OfflineUpgradesMars", "Time", OfflineUpgrades[1]->NumberOfClicks());
}

}  // namespace game
