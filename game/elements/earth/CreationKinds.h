#pragma once

#include "game/elements/earth/Element.h"

// The creation elements, in the order of GameManager::Elements.
namespace game {

// Its buy button also leads through the first steps of the tutorial.
class Water final : public Element {
public:
    Water()
        : Element({.legacyPriceKey = "CurrentWaterEnergyBoostCostAdded",
                   .revealsVideoAtOnce = true,
                   .logsRefusal = false}) {}
    void AddElement() override;
};

class Land final : public Element {
public:
    Land() : Element({.legacyPriceKey = "CurrentLandEnergyBoostCostAdded", .logsRefusal = false}) {}
};

class Soil final : public Element {
public:
    Soil()
        : Element({.legacyPriceKey = "CurrentSoilEnergyBoostCostAdded",
                   .handHintKey = "IsSoilHand",
                   .revealsVideoAtOnce = true}) {}
};

class MicroOrganism final : public Element {
public:
    MicroOrganism() : Element({"CurrentMicroOrgEnergyBoostCostAdded", "IsMicroOrganismHand"}) {}
};

class Plant final : public Element {
public:
    Plant() : Element({"CurrentPlantEnergyBoostCostAdded", "IsPlantHand"}) {}
};

class Animals final : public Element {
public:
    Animals() : Element({"CurrentAnimalsEnergyBoostCostAdded", "IsAnimalsHand"}) {}
};

class Humans final : public Element {
public:
    Humans() : Element({"CurrentHumanEnergyBoostCostAdded", "IsHumansHand"}) {}
};

// Its buy button does nothing at all unless the check allows a purchase.
class AI final : public Element {
public:
    AI() : Element({"CurrentAIEnergyBoostCostAdded", "IsAIHand"}) {}
    void Initialize() override;
    void AddElement() override;
};

class God final : public Element {
public:
    God() : Element({"CurrentGodsEnergyBoostCostAdded"}) {}
};

}  // namespace game
