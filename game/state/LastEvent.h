#pragma once

#include <string_view>

namespace game {

// The player's latest action, reported by name when a session ends.
enum class LastEvent {
    InStore,
    InPreservation,
    InCreation,
    InProtection,
    InUpgrades,
    InSpinWheel,
    In2XEnergy,
    InSettings,
    UpgradeInCreation,
    UpgradeInPreservation,
    UpgradeInProtection,
    UpgradeInUpgrades,
    SpinWheel,
    Add2XSeconds,
    PurchasedTimeTravel = 15,
    WatchVideo,
    InLanguage,
    InContinentalGeo,
    InContinentalPolitical,
    InCountries,
};

std::string_view NameOf(LastEvent event);

}  // namespace game
