#pragma once

namespace game {

// What covers the planet (Game to Others), or which tab of a world is open (Creation onwards).
enum class Screens {
    Game,
    Elements,
    Others,
    Creation,
    Preservation,
    Protection,
    Upgrades,
    ContinentsGeo,
    ContinentsPolitical,
    Countries,
    NorthAmerica,
};

}  // namespace game
