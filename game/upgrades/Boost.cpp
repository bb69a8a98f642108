/*
 * Turns a fraction into a lasting gain for one element and words the captions that go with it. An
 * element with a positive EnergyBoost counts as energy. Failing that, a cast to YieldsPopulation
 * decides, and an element that is neither gets no boost and an empty text. Boost and YieldText
 * test in the same order, so a row names the yield that a boost raises.
 */
#include "game/upgrades/Boost.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/elements/core/ElementBase.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/WorldEconomy.h"

namespace game {
namespace {

float EnergyYield(const ElementBase& element) {
    return element.ProductionOf(element.GetSavedElements());
}

}  // namespace

// The yield is read before the factor grows, so the gain is a share of the old yield: 20 a second
// at 0.25 adds 5 to production and takes a factor of 1 to 1.25.
void Boost(const ElementBase& element, float fraction) {
    if (element.EnergyBoost > 0) {
        Economy(element.GetWorld()).Production += EnergyYield(element) * fraction;
        element.EnergyBoostMultiplier() *= 1 + fraction;
    } else if (const auto* populous = dynamic_cast<const YieldsPopulation*>(&element)) {
        populous->BoostPopulation(fraction);
    }
}

float FreeBoostFraction() {
    return RemoteParameters::Free_Creation_Upgrade_Percentage / 100;
}

std::string FreeBoostPercentage() {
    return engine::ToText(RemoteParameters::Free_Creation_Upgrade_Percentage);
}

std::string BoostPhrase() {
    return engine::TrimStart(GetText("more_energy_boost"));
}

bool OwnsAny(const ElementBase& element) {
    return element.GetSavedElements() >= 1;
}

std::string YieldText(const ElementBase& element) {
    const auto describe = [&](std::string_view whatKey, float amount) {
        return engine::Concat(element.DisplayName(), "-", GetText(whatKey), " : ", DataManager::GetString(amount), " ",
                              GetText("per_second"));
    };
    if (element.EnergyBoost > 0) return describe("energy", EnergyYield(element));
    const auto* populous = dynamic_cast<const YieldsPopulation*>(&element);
    return populous ? describe("population", populous->PopulationYield()) : "";
}

}  // namespace game
