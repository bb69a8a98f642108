#pragma once

#include "engine/prefs/Saved.h"
#include "game/state/World.h"

namespace game {

// The saved values that every world has, so that a feature can read, pay and charge any world alike.
//
//     if (Economy(world).CanAfford(price)) Economy(world).Energy -= price;
//     ActiveEconomy().Energy += reward;
class WorldEconomy {
public:
    explicit WorldEconomy(World world);

    bool CanAfford(float price) const { return Energy >= price; }
    // Earth always is, and so is every world for a subscriber.
    bool IsUnlocked() const;
    void Unlock() { unlocked_ = true; }

    engine::Saved<float> Energy;      // never below 0
    engine::Saved<float> Production;  // each second, before prestige and boost; never below 1
    engine::Saved<float> TapEnergy;   // of one tap on the sun
    engine::Saved<int> BuyAmount;     // units for one tap on a buy button; -1 is as many as the energy affords

    // Time away. The two Mars stages share these, and their unlock.
    engine::Saved<engine::DateTime> LastCloseTime;
    engine::Saved<float> OfflineProductionHourMultiplier;    // the hours that are paid at most
    engine::Saved<float> OfflineProductionEnergyMultiplier;  // the share of production that is paid

private:
    World world_;
    engine::Saved<bool> unlocked_;
};

WorldEconomy& Economy(World world);
inline WorldEconomy& ActiveEconomy() {
    return Economy(ActiveWorld());
}

// Starts the time away of every world from now.
void StampCloseTimes();

}  // namespace game
