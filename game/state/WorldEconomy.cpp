/*
 * Keeps one economy per world in a single static table and chooses the saved key and default of
 * each value. Economy hands out references into that table, so callers change the shared state
 * directly.
 */
#include "game/state/WorldEconomy.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Static.h"
#include "game/state/Entitlements.h"
#include "game/state/Limits.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

struct Economies {
    // Listed in the order of the enum, because PerWorld finds an entry by its position.
    PerWorld<WorldEconomy> of = {{WorldEconomy(World::Earth), WorldEconomy(World::Mars), WorldEconomy(World::Earth2),
                                  WorldEconomy(World::Mars2)}};
};
Static<Economies> economies;

// For example, "CurrentEnergy" for Mars2 becomes "CurrentEnergyMars2".
std::string Key(std::string_view stem, World world) {
    return Concat(stem, InfoOf(world).keySuffix);
}

// Mars2 is turned into Mars first, so both stages use "LastCloseTimeMars".
std::string SharedOnMarsKey(std::string_view stem, World world) {
    return Key(stem, IsMars(world) ? World::Mars : world);
}

}  // namespace

// Some keys break the suffix pattern, such as "TapEnergyMultiplierEarth" and
// "LastCloseTimeEarth2". Keep them as they are: under a changed key, an existing save's value
// would no longer be found.
WorldEconomy::WorldEconomy(World world)
    : Energy(Key("CurrentEnergy", world), InfoOf(world).startingEnergy, AnEnergy()),
      Production(Key("EnergyGeneratedPerSec", world), 1, AnEnergy(1)),
      TapEnergy(world == World::Earth ? "TapEnergyMultiplierEarth" : Key("TapEnergyMultiplier", world),
                RemoteParameters::BaseValue_For_Sun, AnEnergy()),
      BuyAmount(Key("BuyMultiplierIndex", world), 1, ACount(-1)),
      LastCloseTime(world == World::Earth2 ? "LastCloseTimeEarth2" : SharedOnMarsKey("LastCloseTime", world)),
      OfflineProductionHourMultiplier(SharedOnMarsKey("OfflineProductionHourMultiplier", world), 1, AFactor()),
      OfflineProductionEnergyMultiplier(SharedOnMarsKey("OfflineProductionEnergyMultiplier", world), 0.1f, AFactor()),
      world_(world),
      unlocked_(IsMars(world)            ? "IsMarsUnlocked"
                : world == World::Earth2 ? "IsEarth2Unlocked"
                                         : "IsEarthUnlocked") {}

bool WorldEconomy::IsUnlocked() const {
    return world_ == World::Earth || unlocked_ || IsVip();
}

WorldEconomy& Economy(World world) {
    return economies->of[world];
}

void StampCloseTimes() {
    // Locked worlds are stamped as well.
    for (World world : kWorlds) Economy(world).LastCloseTime = Clock::Now();
}

}  // namespace game
