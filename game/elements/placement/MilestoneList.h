#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace game {

// The purchase counts that the elements of one category have reached, saved as "0,5,10".
class MilestoneList {
public:
    constexpr explicit MilestoneList(std::string_view key) : key_(key) {}

    engine::List<int> Read() const;
    // Adds at most one: the first of 5, 10 and 25 that is reached and missing, or else the current multiple of 50.
    void Record(int clicks) const;

private:
    std::string_view key_;
};

// The lists of all worlds. The two Mars stages share theirs.
struct Milestones {
    static constexpr MilestoneList EarthCreationUpgrades_Fired{"EarthCreationUpgrades_Fired"};
    static constexpr MilestoneList EarthPreservationUpgrades_Fired{"EarthPreservationUpgrades_Fired"};
    static constexpr MilestoneList EarthProtectionUpgrades_Fired{"EarthProtectionUpgrades_Fired"};
    static constexpr MilestoneList MarsCreationUpgrades_Fired{"MarsCreationUpgrades_Fired"};
    static constexpr MilestoneList MarsPreservationUpgrades_Fired{"MarsPreservationUpgrades_Fired"};
    static constexpr MilestoneList MarsProtectionUpgrades_Fired{"MarsProtectionUpgrades_Fired"};
    static constexpr MilestoneList Earth2_OceanUpgrades_Fired{"Earth2_OceanUpgrades_Fired"};
    static constexpr MilestoneList Earth2_GeoElementUpgrades_Fired{"Earth2_GeoElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_PoliticalElementUpgrades_Fired{"Earth2_PoliticalElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_AfricaCountriesElementUpgrades_Fired{
        "Earth2_AfricaCountriesElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_AsiaCountriesElementUpgrades_Fired{
        "Earth2_AsiaCountriesElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_SouthAmericaCountriesElementUpgrades_Fired{
        "Earth2_SouthAmericaCountriesElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_EuropeCountriesElementUpgrades_Fired{
        "Earth2_EuropeCountriesElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_NorthAmericaCountriesElementUpgrades_Fired{
        "Earth2_NorthAmericaCountriesElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_OceaniaCountriesElementUpgrades_Fired{
        "Earth2_OceaniaCountriesElementUpgrades_Fired"};
    static constexpr MilestoneList Earth2_LandmarkElementUpgrades_Fired{"Earth2_LandmarkElementUpgrades_Fired"};
};

}  // namespace game
