/*
 * Gives features one place to read their tuning values, as compile-time constants that are either
 * forwarded from DVR or written here. Being constexpr, they cannot change while the game runs, and
 * a new value needs a rebuild. The two link functions are the exception: they read an asset at run
 * time.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/state/DVR.h"
#include "game/state/World.h"

namespace game {

// The game's tuning values, by the names that features use. Costs are gems; time warps are seconds of production.
struct RemoteParameters {
    // Everything here is static, so an instance would have no use.
    RemoteParameters() = delete;

    // Sun, prestige and boost.
    static constexpr float BaseValue_For_Sun = DVR::BASE_VALUE_SUN;
    static constexpr int Is_Sun_Available = 1;
    // Forwarded rather than copied, so a change in DVR reaches the features without an edit here.
    static constexpr float Prestige_Energy_Multiplier = DVR::PRESTIGE_ENERGY_MULTIPLIER;
    // Diamonds in these names and gems in DVR are the same currency.
    static constexpr int Diamonds_From_1Prestige = DVR::GEMS_PRESTIGE_ONE;
    // Written here, so no DVR constant changes it.
    static constexpr int RVs_To_Unlock_Prestige = 10;
    // A view of text owned by DVR, made of pairs joined by a colon. The increase comes before the
    // position, so a parser must not swap the two halves.
    static constexpr std::string_view PrestigeIncreasePerUnlock =
        DVR::PRESTIGE_INCREASE_PER_UNLOCK;  // increase:element position
    // A price in gems, whereas the two durations below are in seconds.
    static constexpr int Energy2X_Cost = DVR::ENERGY_MULTIPLIER_COST;
    static constexpr float Reward_2X_Duration = DVR::REWARD_MULTIPLIER_DURATION;               // seconds
    // A separate setting from Reward_2X_Duration in spite of the similar name; changing one leaves
    // the other as it was.
    static constexpr float Reward_2XBoost_Duration = DVR::REWARD_MULTIPLIER_2XBoost_DURATION;  // seconds

    // Offline earnings, time travel, level-up and elements.
    static constexpr float Offline_Watch_Multiplier = DVR::RV_OFFLINE_MULTIPLIER;
    // Goes with the gem price on the next line, while Offline_Watch_Multiplier above has no gem
    // price beside it.
    static constexpr float Offline_Diamond_Multiplier = DVR::OFFLINE_MULTIPLIER_GEM_VALUE;
    static constexpr int Offline_Diamond_Cost_Value = DVR::OFFLINE_EARNINGS_MULTIPLIER_GEMS_PRICE;
    static constexpr int IsOfflineIAP_W1_Enabled = 1;
    // Items count from 1 and the DVR arrays from 0, so item 1 reads entry 0 and item 3 reads entry
    // 2.
    static constexpr float Time_Travel_Item1_Seconds = DVR::TIMETRAVEL_ITEM_SECONDS[0];
    static constexpr float Time_Travel_Item2_Seconds = DVR::TIMETRAVEL_ITEM_SECONDS[1];
    static constexpr float Time_Travel_Item3_Seconds = DVR::TIMETRAVEL_ITEM_SECONDS[2];
    // The price of an item sits at the same index as its seconds. Reordering only one of the two
    // arrays would sell a warp at another one's price.
    static constexpr int Time_Travel_Item1_Cost = DVR::TIME_TRAVEL_PRICES[0];
    static constexpr int Time_Travel_Item2_Cost = DVR::TIME_TRAVEL_PRICES[1];
    static constexpr int Time_Travel_Item3_Cost = DVR::TIME_TRAVEL_PRICES[2];
    static constexpr float Video_TimeWarp_Seconds = DVR::VIDEO_TIMEWARP_SECONDS;
    static constexpr float Random_Reward_TimeTravel_Seconds = DVR::RANDOM_REWARD_TIMETRAVEL_SECONDS;
    static constexpr int levelup_Diamond_Cost_Value = DVR::LEVELUP_EARNINGS_MULTIPLIER_GEMS_PRICE;
    // The DVR qualifier is needed because both structs use this name; without it the constant
    // would refer to itself.
    static constexpr int Make100Gems_Cost_Value = DVR::Make100Gems_Cost_Value;
    static constexpr float Free_Creation_Upgrade_Percentage = DVR::FREE_CREATION_UPGRADE_PERCENTAGE;

    // World unlocks.
    static constexpr float Mars_UnlockTime = DVR::MARS_UNLOCK_TIME;  // hours
    // Zero hours, set here and not in DVR, so this world has no wait by time, unlike Mars above.
    static constexpr float World2_UnlockTime = 0.f;                  // hours
    static constexpr int RVs_To_Unlock_Mars = DVR::RV_UNLOCK_MARS;
    static constexpr int RVs_To_Unlock_World2 = DVR::RV_UNLOCK_WORLD_TWO;
    // A price in gems, while the two RVs_To_Unlock values above are counts.
    static constexpr int Diamonds_To_ForceUnlock_World2 = DVR::GEMS_UNLOCK_WORLD_TWO;

    // Fortune wheel, store and random rewards.
    static constexpr int SpinWheel_Diamond_Cost = DVR::RV_LUCKYSPIN_GEMS_PRICE;
    // A separate price from SpinWheel_Diamond_Cost, with its own DVR constant.
    static constexpr int SpinWheel_Store_Cost = DVR::SPINWHEEL_STORE_COST;
    static constexpr int Rewarded_Number_Spin = DVR::REWARDED_NUMBER_SPINS;
    // The number at the end is the reward's position, from 1 to 11, and the kinds are mixed.
    // Positions 1, 3, 5 and 8 are energy, 2, 4, 7 and 10 are diamonds, and 6, 9 and 11 are time
    // warps.
    static constexpr float Spin_Reward_Energy_Value_1 = DVR::SPIN_REWARD_ENERGY_VALUE_ONE;
    // An energy reward takes two constants, a value and its seconds, which must be read with the
    // same number. Diamonds and time warps need only a value.
    static constexpr float Spin_Reward_Energy_Seconds_1 = DVR::SPIN_REWARD_ENERGY_SECONDS_ONE;
    static constexpr int Spin_Reward_Diamonds_Value_2 = DVR::SPIN_REWARD_DIAMONDS_VALUE_TWO;
    static constexpr float Spin_Reward_Energy_Value_3 = DVR::PIN_REWARD_ENERGY_VALUE_THREE;
    static constexpr float Spin_Reward_Energy_Seconds_3 = DVR::SPIN_REWARD_ENERGY_SECONDS_THREE;
    static constexpr int Spin_Reward_Diamonds_Value_4 = DVR::SPIN_REWARD_DIAMONDS_VALUE_FOUR;
    static constexpr float Spin_Reward_Energy_Value_5 = DVR::SPIN_REWARD_ENERGY_VALUE_FIVE;
    static constexpr float Spin_Reward_Energy_Seconds_5 = DVR::SPIN_REWARD_ENERGY_SECONDS_FIVE;
    static constexpr float Spin_Reward_TimeWarp_Value_6 = DVR::SPIN_REWARD_TIMEWARP_VALUE_SIX;
    static constexpr int Spin_Reward_Diamonds_Value_7 = DVR::SPIN_REWARD_DIAMONDS_VALUE_SEVEN;
    static constexpr float Spin_Reward_Energy_Value_8 = DVR::SPIN_REWARD_ENERGY_VALUE_EIGHT;
    static constexpr float Spin_Reward_Energy_Seconds_8 = DVR::SPIN_REWARD_ENERGY_SECONDS_EIGHT;
    static constexpr float Spin_Reward_TimeWarp_Value_9 = DVR::SPIN_REWARD_TIMEWARP_VALUE_NINE;
    static constexpr int Spin_Reward_Diamonds_Value_10 = DVR::SPIN_REWARD_DIAMONDS_VALUE_TEN;
    static constexpr float Spin_Reward_TimeWarp_Value_11 = DVR::SPIN_REWARD_TIMEWARP_VALUE_ELEVEN;
    static constexpr int Rewarded_Number_Diamonds = DVR::REWARDED_NUMBER_GEMS;
    static constexpr int Share_Free_Diamonds = DVR::SHARE_FREE_GEMS;
    static constexpr float Random_Reward_Seconds = DVR::FLOATING_RV_COOLDOWN;
    // Six separate constants and not an array, so code that picks a range has to name it.
    static constexpr int RandomFreeElements_Range1 = DVR::RANDOMFREEELEMENTS_RANGE_ONE;
    static constexpr int RandomFreeElements_Range2 = DVR::RANDOMFREEELEMENTS_RANGE_TWO;
    static constexpr int RandomFreeElements_Range3 = DVR::RANDOMFREEELEMENTS_RANGE_THREE;
    static constexpr int RandomFreeElements_Range4 = DVR::RANDOMFREEELEMENTS_RANGE_FOUR;
    static constexpr int RandomFreeElements_Range5 = DVR::RANDOMFREEELEMENTS_RANGE_FIVE;
    static constexpr int RandomFreeElements_Range6 = DVR::RANDOMFREEELEMENTS_RANGE_SIX;

    // Offers and missions.
    static constexpr int LimitedOffer1_Diamonds = DVR::LIMITED_OFFER_ONE_GEMS;
    static constexpr int LimitedOffer1_Spins = DVR::LIMITED_OFFER_ONE_SPINS;
    // Offers 1 and 3 hold diamonds, spins and time travel; offer 2 has seconds of 2X in place of
    // the time travel.
    static constexpr float LimitedOffer1_TimeTravel = DVR::LIMITED_OFFER_ONE_TIMETRAVEL;
    static constexpr int LimitedOffer2_Diamonds = DVR::LIMITED_OFFER_TWO_GEMS;
    static constexpr int LimitedOffer2_Spins = DVR::LIMITED_OFFER_TWO_SPINS;
    static constexpr float LimitedOffer2_2XSeconds = DVR::LIMITEDOFFERTWO_MULTIPLIER_SECONDS;
    static constexpr int LimitedOffer3_Diamonds = DVR::LIMITEDOFFERTHREE_DIAMONDS;
    static constexpr int LimitedOffer3_Spins = DVR::LIMITEDOFFERTHREE_SPINS;
    static constexpr float LimitedOffer3_TimeTravel = DVR::LIMITEDOFFERTHREE_TIMETRAVEL;
    static constexpr float LimitedOffer_Duration = DVR::LIMITED_OFFER_DURATION;  // hours in every 24
    static constexpr int IsStarterPacksEnabled = 1;
    static constexpr float StarterPack_Interval = DVR::STARTER_PACK_INTERVAL;  // seconds
    // Set here and independent of StarterPack_Interval, so changing the DVR interval does not move
    // the second Earth's two minutes.
    static constexpr float StarterPack_Interval_Earth2 = 120.f;                // seconds
    // One entry for each mission position. A target that names an element is not read as a number.
    static constexpr std::string_view MissionRewards =
        "1,1,1,500,1,1,1,1,1,1,500,1,1,1,1,1,1,500,1,1,1,1,1,1,500,1,1,1,1,1,1,500,1,1,1,500,1,1,1,1,500";
    // Must stay as long as MissionRewards, since both are read by position; each has 41 entries
    // now. Position 3 is Soil with reward 1, and position 4 is 25000 with reward 500. The last
    // target, 4000000000, does not fit a 32-bit int.
    static constexpr std::string_view MissionCosts =
        "100,50,Soil,25000,50,50,25,15,100,MO,600000,600,100,75,50,200,Plants,9000000,150,150,100,50,300,Animals,"
        "50000000,250,250,150,100,500,Humans,360000000,250,250,AI,960000000,500,500,1000,God,4000000000";

    // Fun facts.
    static constexpr int factGemsCost = 1;

    // Links, from the LinkSettings asset.
    static std::string Earth2_Youtube_Link();
    // The download address of a world's quote file in a language (an id of LocalizationManager).
    static std::string QuotesLink(World world, int languageId);
};

}  // namespace game
