/*
 * Manages two lists of research rows, creation and preservation, which get the same sprites but
 * differ in kind, parent and refresh callback. Initialize hands each row what it needs, and after
 * that every call is passed on to the rows, which do the research themselves.
 */
#include "game/upgrades/research/EarthUpgradesNew2.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/hud/UIManager.h"

using namespace engine;

namespace game {
namespace {

constexpr ResearchKind kCreation{"research:world_1:creation:", "EarthUpgrade_ReduceTime_", "----- ApplyElementUpgrade"};
constexpr ResearchKind kPreservation{"research:world_1:preservation:", "EarthUpgrade_Preservation_ReduceTime_",
                                     "----- ApplyPreservationElementUpgrade"};

}  // namespace

void EarthUpgradesNew2::Describe(TypeBuilder<EarthUpgradesNew2>& type) {
    type.Field("UpgradesForElement", &EarthUpgradesNew2::UpgradesForElement)
        .Field("EarthUpgradesPreservationElement2", &EarthUpgradesNew2::EarthUpgradesPreservationElement2)
        .Field("gemSpriteForCost", &EarthUpgradesNew2::gemSpriteForCost)
        .Field("energySpriteForCost", &EarthUpgradesNew2::energySpriteForCost);
}

// The rows are taken by reference, so those in the lists are set up and not copies. Their
// callbacks hold this object, which must outlive them.
void EarthUpgradesNew2::Initialize() {
    const auto hud = UIManager::Instance();
    for (ResearchRow& row : UpgradesForElement) {
        // A creation row's callback refreshes the creation list only; the preservation rows have
        // their own.
        row.Initialize(hud->t_CreationSR,
                       {kCreation, gemSpriteForCost, energySpriteForCost, [this] { CheckElement(); }});
    }
    for (ResearchRow& row : EarthUpgradesPreservationElement2) {
        row.Initialize(hud->t_PreservationSR,
                       {kPreservation, gemSpriteForCost, energySpriteForCost, [this] { CheckPreservationElement(); }});
    }
}

void EarthUpgradesNew2::CheckElement() {
    std::ranges::for_each(UpgradesForElement, &ResearchRow::CheckElement);
}

void EarthUpgradesNew2::CheckPreservationElement() {
    std::ranges::for_each(EarthUpgradesPreservationElement2, &ResearchRow::CheckElement);
}

// Moves both lists on, whereas the two check methods each refresh a single one.
void EarthUpgradesNew2::Advance() {
    std::ranges::for_each(UpgradesForElement, &ResearchRow::UpgradeElement);
    std::ranges::for_each(EarthUpgradesPreservationElement2, &ResearchRow::UpgradeElement);
}

// Wipes everything saved through Prefs, not just research. The rows are reset afterwards, so
// anything they save in doing so is kept.
void EarthUpgradesNew2::ClearList() {
    Console::Log("Clear All Data ----------");
    Prefs::DeleteAll();
    std::ranges::for_each(UpgradesForElement, &ResearchRow::Reset);
    std::ranges::for_each(EarthUpgradesPreservationElement2, &ResearchRow::Reset);
}

}  // namespace game
