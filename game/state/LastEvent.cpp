/*
 * Maps each event to a fixed name for reports. The names are string literals, so the returned
 * views stay valid for the whole run.
 */
#include "game/state/LastEvent.h"

namespace game {

std::string_view NameOf(LastEvent event) {
    // There is no default case, so a compiler that checks switches over enums can point out an
    // event added without a name.
    switch (event) {
        case LastEvent::InStore: return "InStore";
        case LastEvent::InPreservation: return "InPreservation";
        case LastEvent::InCreation: return "InCreation";
        case LastEvent::InProtection: return "InProtection";
        case LastEvent::InUpgrades: return "InUpgrades";
        case LastEvent::InSpinWheel: return "InSpinWheel";
        case LastEvent::In2XEnergy: return "In2XEnergy";
        case LastEvent::InSettings: return "InSettings";
        case LastEvent::UpgradeInCreation: return "UpgradeInCreation";
        case LastEvent::UpgradeInPreservation: return "UpgradeInPreservation";
        case LastEvent::UpgradeInProtection: return "UpgradeInProtection";
        case LastEvent::UpgradeInUpgrades: return "UpgradeInUpgrades";
        case LastEvent::SpinWheel: return "SpinWheel";
        case LastEvent::Add2XSeconds: return "Add2XSeconds";
        case LastEvent::PurchasedTimeTravel: return "PurchasedTimeTravel";
        case LastEvent::WatchVideo: return "WatchVideo";
        case LastEvent::InLanguage: return "InLanguage";
        case LastEvent::InContinentalGeo: return "InContinentalGeo";
        case LastEvent::InContinentalPolitical: return "InContinentalPolitical";
        case LastEvent::InCountries: return "InCountries";
    }
    // Reached only by a number that is no event, such as 14, which the enum skips between
    // Add2XSeconds and PurchasedTimeTravel. The result is then an empty view.
    return {};
}

}  // namespace game
