#pragma once

#include "engine/assets/Asset.h"
#include "game/upgrades/research/ResearchRow.h"

namespace game {

// Earth's timed research: a row for each creation element and each preservation element that it lists.
class EarthUpgradesNew2 : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<EarthUpgradesNew2>& type);

    void Initialize();
    // Each refreshes the rows of one kind, which takes a second off their countdowns.
    void CheckElement();
    void CheckPreservationElement();
    // Takes a second off every countdown while the rows are out of sight.
    void Advance();
    // Wipes the WHOLE save, and writes back the research as it is at the start.
    void ClearList();

    engine::List<ResearchRow> UpgradesForElement, EarthUpgradesPreservationElement2;
    engine::Sprite gemSpriteForCost, energySpriteForCost;
};

}  // namespace game
