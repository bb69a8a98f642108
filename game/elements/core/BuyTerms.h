#pragma once

#include <algorithm>

#include "engine/core/Numbers.h"

namespace game {

// How many units of an element one tap buys, and for how much, at one moment.
struct BuyTerms {
    static constexpr int kAsManyAsAffordable = -1;

    // A disaster can leave an element owning more than its limit, which counts as being at it.
    int Room() const { return std::max(limit - owned, 0); }
    bool IsFull() const { return owned >= limit; }
    int Affordable() const { return engine::ToInt(energy / unitPrice); }
    int Requested() const { return setting == kAsManyAsAffordable ? Affordable() : setting; }

    // What a tap buys, and what the periodic refresh offers.
    int Amount() const { return std::min(Lowered(Requested()), Room()); }
    // What a card's check offers. It caps only an amount that reaches the limit itself, so it may exceed the room.
    int CheckedAmount() const { return Lowered(Requested() >= limit ? Room() : Requested()); }

    float PriceOf(int amount) const { return unitPrice * static_cast<float>(amount); }
    bool CanBuy(int amount) const { return amount != 0 && energy >= PriceOf(amount) && !IsFull(); }

    // Fewer units, if the player lets the amount follow the energy and it pays for some but not all.
    int Lowered(int amount) const { return !isLocked && Affordable() >= 1 ? std::min(amount, Affordable()) : amount; }

    float energy = 0;
    float unitPrice = 1;
    int setting = 1;       // the world's buy amount
    bool isLocked = true;  // the multiplier's padlock
    int owned = 0;
    int limit = 0;
};

}  // namespace game
