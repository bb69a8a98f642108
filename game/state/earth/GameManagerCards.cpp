// What Earth does with all its elements and upgrades at once.

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/elements/placement/Gift.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/missions/MissionManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DisasterManager.h"
#include "game/state/GameManager.h"
#include "game/state/offline/OfflineManagerLogic.h"
#include "game/upgrades/cards/Upgrade.h"
#include "game/upgrades/lists/BoostList.h"
#include "game/upgrades/research/EarthUpgradesNew2.h"

namespace game {

using namespace engine;

void GameManager::ActivateEarthUI(bool IsActivate) {
    UIManager::Instance()->SetShown(IsActivate);
    OfflineManagerLogic::Instance()->RefreshHUDButton(IsActivate);
}

// The order is creation, preservation, atmosphere. The joined list is a separate one, so adding to
// it or removing from it leaves the three originals as they were.
List<Ref<ElementBase>> GameManager::AllElements() const {
    return Joined(Elements, PreservationElements, AtmosphereElements);
}

void GameManager::OnEnter() {
    CheckAllMissions();
    CheckElements();
    MissionManager::Instance()->UpdateMissionProgress();
}

// Elements is indexed by the element constants here and in the tick, so its order in the scene
// must match them.
Ref<Button> GameManager::FirstBuyButton() const {
    return Elements[kWater]->AddButton;
}

void GameManager::CheckAllMissions() {
    MissionManager::Instance()->CheckAllMissions();
}

void GameManager::CountTowardsMissions(float earned) {
    MissionManager::Instance()->CheckForEarnMissionAndAdd(earned);
}

// The flag that the signature carries is ignored here. Nothing is checked until the load is
// complete, because before then elements may not have been initialised.
void GameManager::CheckElements(bool) {
    if (!IsGameManagerLoadComplete) return;
    // The lambda is generic because the three lists hold different element types that share
    // AddButton and CheckElement.
    const auto check = [](auto& element) { element.AddButton->interactable = element.CheckElement(); };
    for (const auto& element : Elements) check(*element);
    for (const auto& layer : AtmosphereElements) check(*layer);
    for (const auto& element : PreservationElements) {
        check(*element);
        // The limit is checked after the button has been set, so whatever this call does to the
        // button is not overwritten.
        element->CheckForLimit();
    }
    CheckUpgrades();
}

// Only the elements of the open tab are refreshed, which keeps the work of each tick down.
// Research is the exception, since it has to go on while another tab is open.
void GameManager::CheckEnergies() {
    if (!IsGameManagerLoadComplete) return;
    const auto refresh = [](const auto& elements) {
        for (const auto& element : elements) element->CheckEnergy();
    };
    switch (Screentype) {
        case Screens::Creation: CheckCreationEnergies(); break;
        case Screens::Preservation: refresh(PreservationElements); break;
        case Screens::Protection: refresh(AtmosphereElements); break;
        case Screens::Upgrades: CheckUpgrades(); break;
        default: break;
    }
    // On their own tab the research rows advance as they are refreshed.
    if (isUpgrade2 && Screentype != Screens::Upgrades) AdvanceResearch();
}

void GameManager::CheckCreationEnergies() {
    for (const auto& element : Elements) element->CheckEnergy();
    // Until soil is activated, the code below hides the shortcuts of water and land on every
    // refresh. It runs after CheckEnergy, so it overrides what that call did to these buttons.
    if (Elements[kSoil]->IsActivated()) return;

    // A beginner is not offered shortcuts.
    for (const auto& element : {Elements[kWater], Elements[kLand]}) {
        // Not every element has both shortcut buttons, so each one is tested before it is used.
        for (const Ref<Button>& shortcut : {element->Make100RVBtn, element->Make100GemsBtn}) {
            if (shortcut) shortcut->GetNode()->SetActive(false);
        }
    }
}

void GameManager::CheckUpgrades() {
    for (const Ref<Upgrade>& upgrade : OfflineUpgrades) upgrade->CheckElement();
    // The same flag decides in LoadUpgrades which of the two lists is initialised, so the other
    // one must not be used here.
    if (isUpgrade2) {
        Upgrades2->CheckElement();
        Upgrades2->CheckPreservationElement();
    } else {
        Upgrades->CheckElement();
    }
}

// Upgrades2 is used without a check. CheckEnergies calls this only when isUpgrade2 is set, and any
// other caller has to make sure of the same.
void GameManager::AdvanceResearch() {
    Upgrades2->Advance();
}

void GameManager::ClearList() {
    Upgrades2->ClearList();
}

List<Gift> GameManager::CreationGifts() const {
    return GiftsOf(Elements);
}

// A disaster reaches the three element lists; offline upgrades and research are left alone.
void GameManager::SufferDisaster() {
    DisasterManager::TakeTenth(Elements);
    DisasterManager::TakeTenth(PreservationElements);
    DisasterManager::TakeTenth(AtmosphereElements);
}

// On Earth only the atmosphere layers take part in the meters. The amount is the one worked out in
// CalculateAndAddDisasterPercentages, 0.01 for each hour.
void GameManager::AdvanceDisasterMeters(float amount) {
    DisasterManager::AdvanceMeters(AtmosphereElements, amount);
}

void GameManager::ReportPurchases() const {
    ReportClicks("EarthCreationUpgrades", Elements);
    ReportClicks("EarthPreservationUpgrades", PreservationElements);
    ReportClicks("EarthProtectionUpgrades", AtmosphereElements);
    // The position in OfflineUpgrades carries the meaning: 0 is capacity and 1 is time. Both
    // entries must exist, and reordering the list would swap the two figures in analytics.
    ReportClicks("OfflineUpgradesEarth", "Capacity", OfflineUpgrades[0]->NumberOfClicks());
    ReportClicks("OfflineUpgradesEarth", "Time", OfflineUpgrades[1]->NumberOfClicks());
}

}  // namespace game
