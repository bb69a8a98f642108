#pragma once

#include <array>
#include <string_view>

namespace game {

// The continents that have countries. The numbers index every list that has an entry for each.
enum Continent { kAfrica, kAsia, kSouthAmerica, kEurope, kNorthAmerica, kOceania };

inline constexpr std::array kContinents = {kAfrica, kAsia, kSouthAmerica, kEurope, kNorthAmerica, kOceania};

inline constexpr std::array<std::string_view, kContinents.size()> kContinentNameKeys = {
    "africa", "asia", "south_america", "europe", "north_america", "oceania"};

}  // namespace game
