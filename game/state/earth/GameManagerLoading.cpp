// Earth's planet and its staged load.

#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/live/missions/MissionManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/GameManager.h"
#include "game/state/loading/FirstLoadingManager.h"
#include "game/state/util/IListExtensions.h"
#include "game/upgrades/cards/Upgrade.h"
#include "game/upgrades/lists/BoostList.h"
#include "game/upgrades/research/EarthUpgradesNew2.h"

namespace game {

using namespace engine;

namespace {

// A teaser stays at the end of the creation list until its world comes within reach.
void PlaceTeaser(Node& teaser, bool isWithinReach) {
    if (isWithinReach) {
        teaser.SetActive(false);
    } else {
        teaser.SetAsLastSibling();
    }
}

}  // namespace

NodeList& GameManager::GetShuffledList(NodeList& slots) {
    return IListExtensions::Shuffle(slots);
}

void GameManager::BuildPlanet() {
    // The planet is created only on the first call; later calls find the object and merely switch
    // it on again.
    if (!g_EarthMainObject) g_EarthMainObject = Instantiate(Template::Load("Planets/EarthPlanet"));
    g_EarthMainObject->SetActive(true);
    // The slots are gathered from the planet object, so it has to exist before this call.
    InitializeEarthObjects();
    UIManager::Instance()->SetUI();
    // Scheduled here as a fallback, so a load that stalls later on still meets this check.
    Invoke(10, &GameManager::CheckIfLoadingDone);
}

void GameManager::InitializeEarthObjects() {
    // Each pair ties a name to the member list that receives its slots. The names have to match
    // those used in the planet's template, so renaming a part there needs the same change here.
    GatherSlots(
        g_EarthMainObject,
        {"Africa", "Antarctica", "Australia", "Europ_Asia", "North_America", "Continent", "South_America", "Water"},
        {{"Land", &LandObjects}, {"Water", &WaterObjects}});
    GatherSlots(Atmosphere, {},
                {{"Exo", &ExoSphereObjects},
                 {"Thermo", &ThermoSphereObjects},
                 {"Meso", &MesoSphereObjects},
                 {"Strato", &StratoSphereObjects},
                 {"Tropo", &TropoSphereObjects}});
}

// The stages are listed in the order in which the lists are set up, with upgrades last. Each one
// captures this, so the GameManager must outlive the load.
WorldManager::LoadPlan GameManager::PlanLoading() {
    return {.pause = 0.15f,
            .stages = {
                [this] { LoadCreationElements(); },
                [this] { LoadPreservationElements(); },
                [this] { LoadAtmosphereElements(); },
                [this] { LoadUpgrades(); },
            }};
}

void GameManager::LoadCreationElements() {
    // The list gets one entry per element before the first element is initialised, so an index
    // valid in Elements is valid here too. The other two element stages do the same.
    ElementsNotActivated.resize(Elements.size());
    LoadEach(Elements, [](Element& element) {
        element.Initialize();
        element.SetButtonElements();
        element.LoadElements();
        // This comes last, once LoadElements has brought back the element's saved state.
        element.CheckElements_slider();
    });
    // Placed after the elements have loaded, because the answer depends on one of them. Either
    // condition is enough: a player who unlocked Mars early with gems loses its teaser even
    // without the AI element. UpdateLock applies the same two conditions during play.
    PlaceTeaser(*g_Earth2UIElement, Economy(World::Earth2).IsUnlocked() || Elements[kMicroOrganism]->IsActivated());
    PlaceTeaser(*g_MarsUIElement, Economy(World::Mars).IsUnlocked() || Elements[kAI]->IsActivated());
}

void GameManager::LoadPreservationElements() {
    ElementsNotActivatedPreservation.resize(PreservationElements.size());
    LoadEach(PreservationElements, [](PreservationElement& element) {
        element.Initialize();
        element.SetButtonElements();
        element.LoadElements();
    });
}

void GameManager::LoadAtmosphereElements() {
    AtmosphereElementsNotActivated.resize(AtmosphereElements.size());
    LoadEach(AtmosphereElements, [](AtmosphereElement& layer) {
        layer.Initialize();
        layer.SetButtonElements();
        // For the atmosphere, loading and showing are one call, where the other two lists use
        // LoadElements.
        layer.LoadAndSetElement();
    });
}

void GameManager::LoadUpgrades() {
    for (const Ref<Upgrade>& upgrade : OfflineUpgrades) {
        // Each upgrade has a guard of its own, which wraps both of its steps together and keeps
        // them apart from those of the next upgrade.
        Guard("Loading an upgrade", [&] {
            upgrade->Initialize();
            upgrade->SetButtonElements();
        });
    }
    // Only the list in use is initialised. Changing isUpgrade2 after this point would lead
    // CheckUpgrades to a list that was never set up.
    if (isUpgrade2) {
        Upgrades2->Initialize();
    } else {
        Upgrades->Initialize();
    }
}

// Missions are initialised before the loading screen gets its completion call, so they are ready
// by the time it can go away.
void GameManager::OnLoaded() {
    MissionManager::Instance()->Initialize();
    FirstLoadingManager::Instance()->SetOnComplete();
}

// The last resort against a loading screen that nothing has ended.
void GameManager::CheckIfLoadingDone() {
    const auto loading = FirstLoadingManager::Instance();
    // If the loading screen has already gone, nothing happens. Otherwise it is told to finish
    // after a short delay, whatever the state of the load.
    if (loading->g_Loading->Active()) loading->FinishIn(0.1f);
}

}  // namespace game
