#pragma once

#include "engine/prefs/Saved.h"

namespace game {

// What the saved numbers of the economy can reach. Far beyond a whole game's, they keep a product of a few well inside
// a float, so that a saved value beyond them is damaged (and reads as its default), and no balance becomes infinite.
inline constexpr float kMostEnergy = 1e30f;    // a balance, a production or a price
inline constexpr float kMostFactor = 1e9f;     // a multiplier
inline constexpr int kMostCount = 10'000'000;  // units, steps or points

inline engine::Bounds<float> AnEnergy(float least = 0) {
    return engine::Between(least, kMostEnergy);
}
inline engine::Bounds<float> AFactor(float least = 0) {
    return engine::Between(least, kMostFactor);
}
inline engine::Bounds<int> ACount(int least = 0) {
    return engine::Between(least, kMostCount);
}

}  // namespace game
