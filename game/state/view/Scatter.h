#pragma once

#include <cstdint>

namespace game {

// A number from 0 up to 1 that looks random but depends only on its arguments. Scenery uses it, so that it is the same
// at every start and leaves the game's own random numbers alone.
constexpr float Scatter(std::uint32_t item, std::uint32_t which) {
    std::uint32_t bits = item * 0x9E3779B1u + which * 0x85EBCA6Bu + 1;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

}  // namespace game
