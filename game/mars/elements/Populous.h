#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/elements/core/ElementBase.h"
#include "game/state/Limits.h"
#include "game/upgrades/Boost.h"

namespace game {

// The people that a Mars stage gains each second.
engine::Saved<float>& PopulationGrowth(World stage);

// Makes a kind of element yield people as well as energy. Its card speaks of people only if it makes no energy.
template <class Kind>
class Populous : public Kind, public YieldsPopulation {
public:
    static void Describe(engine::TypeBuilder<Populous>& type) {
        type.template Base<Kind>().Field("PopulationBoost", &Populous::PopulationBoost);
    }
    using Kind::Kind;

    void SetButtonElements() override {
        Kind::SetButtonElements();
        if (!this->AddButton) return;
        this->ShowParts({this->EnergyBoost > 0 ? "ActiveParent/PopulationIcon" : "ActiveParent/EnergyIcon"}, false);
    }

    // Adds the people of one new unit to its stage's growth.
    void SettleUnit() const { PopulationGrowth(this->GetWorld()) += PeopleOf(1); }

    float PopulationYield() const override { return PeopleOf(this->GetSavedElements()); }
    void BoostPopulation(float fraction) const override {
        PopulationGrowth(this->GetWorld()) += PopulationYield() * fraction;
        PopulationBoostMultiplier() *= 1 + fraction;
    }
    engine::Saved<float> PopulationBoostMultiplier() const {
        return {this->KeyOf("PopulationBoostMultiplier_"), 1.f, AFactor()};
    }

    float PopulationBoost = 0;  // each second, of one unit; set by the designer

private:
    float GainOf(int units) const override { return this->EnergyBoost > 0 ? Kind::GainOf(units) : PeopleOf(units); }
    float PeopleOf(int units) const {
        return PopulationBoost * static_cast<float>(units) * PopulationBoostMultiplier().Get();
    }
};

}  // namespace game
