#pragma once

#include <string>

// The one rule by which every card, step and research tier raises an element's yield.
namespace game {

class ElementBase;

// An element that makes people. One that makes no energy is boosted in these.
class YieldsPopulation {
public:
    virtual ~YieldsPopulation() = default;
    // Each second, of all units owned.
    virtual float PopulationYield() const = 0;
    // Adds this fraction of that yield to the world's growth, and to the element's factor.
    virtual void BoostPopulation(float fraction) const = 0;
};

// Raises the element's factor by the fraction, and its world's production by as much as its units now yield more.
void Boost(const ElementBase& element, float fraction);

// What a video grants in place of a price: as a fraction, and as the "50" of a caption.
float FreeBoostFraction();
std::string FreeBoostPercentage();
// "More Energy Boost from", for a caption that already puts a blank after the percentage. The text itself begins with
// one, so that it can follow "25%" directly.
std::string BoostPhrase();

bool OwnsAny(const ElementBase& element);

// "Water-Energy : 20 /s". Empty for an element that yields nothing.
std::string YieldText(const ElementBase& element);

}  // namespace game
