/*
 * Keeps tuning numbers as compile-time constants, apart from two intervals that can change while
 * the game runs. A constant needs no set-up, so a saved field can take one as its default, as
 * DataManager::PremiumCurrency does with DEFAULT_GEMS_ALLOCATION. Changing a constant means
 * rebuilding the code that includes it. The two intervals are inline, so all files share one
 * object of each.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Static.h"

namespace game {

// The built-in defaults of the game's tuning. Most are read through RemoteParameters.
struct DVR {
    DVR() = delete;

    // Overwritten from remote configuration shortly after the start, so read them at the moment of use.
    static inline engine::Static<int> IS_DISPLAY_DEFAULT_TIME{295};  // seconds between coffee breaks
    static inline engine::Static<int> NOADSFOREVER_TIME{240};        // seconds between skipped videos

    // Read directly.
    static constexpr int OFFLINE_DISPLAY_DEFAULT_TIME = 180;  // a shorter absence opens no offline screen
    static constexpr int DEFAULT_GEMS_ALLOCATION = 0;
    // The number in the name repeats the value, here and in the next constant, so a new value
    // calls for a new name.
    static constexpr int MAKE_100RV_ALLOCATION = 100;
    static constexpr int MAKE_200RV_ALLOCATION = 200;
    static constexpr int FACT_FREERV = 60;  // seconds of production that a fun fact pays
    static constexpr int LUCKYSPIN_FREE_START = 1;
    static constexpr int FUNFACTS_ENABLE = 1;

    // Sun, prestige and boost.
    static constexpr float BASE_VALUE_SUN = 200.f;
    static constexpr float PRESTIGE_ENERGY_MULTIPLIER = 0.2f;
    static constexpr int GEMS_PRESTIGE_ONE = 50;
    // Three pairs, with a comma between pairs and a colon within each, such as 0.02 and 3. They
    // are kept as text, so a reader has to parse them and a change must keep both separators.
    static constexpr std::string_view PRESTIGE_INCREASE_PER_UNLOCK = "0.02:3,0.03:10,0.05:20";
    static constexpr int ENERGY_MULTIPLIER_COST = 10;
    static constexpr float REWARD_MULTIPLIER_DURATION = 240.f;
    static constexpr float REWARD_MULTIPLIER_2XBoost_DURATION = 300.f;

    // Offline earnings, time travel, level-up and elements.
    static constexpr float RV_OFFLINE_MULTIPLIER = 5.f;
    static constexpr float OFFLINE_MULTIPLIER_GEM_VALUE = 10.f;
    static constexpr int OFFLINE_EARNINGS_MULTIPLIER_GEMS_PRICE = 10;
    // As seconds these are 25 minutes, 2 hours 5 minutes and 5 hours. Element type and length are
    // deduced from the list, so an entry without the f suffix would not compile, and an added
    // entry changes the array's type.
    static constexpr std::array TIMETRAVEL_ITEM_SECONDS = {1500.f, 7500.f, 18000.f};
    static constexpr std::array TIME_TRAVEL_PRICES = {15, 45, 80};
    static constexpr float VIDEO_TIMEWARP_SECONDS = 400.f;
    static constexpr float RANDOM_REWARD_TIMETRAVEL_SECONDS = 600.f;
    static constexpr int LEVELUP_EARNINGS_MULTIPLIER_GEMS_PRICE = 15;
    static constexpr int Make100Gems_Cost_Value = 5;
    static constexpr float FREE_CREATION_UPGRADE_PERCENTAGE = 50.f;

    // World unlocks.
    static constexpr float MARS_UNLOCK_TIME = 3.f;
    static constexpr int RV_UNLOCK_MARS = 5;
    static constexpr int RV_UNLOCK_WORLD_TWO = 5;
    static constexpr int GEMS_UNLOCK_WORLD_TWO = 50;

    // Fortune wheel, store and random rewards.
    static constexpr int RV_LUCKYSPIN_GEMS_PRICE = 5;
    static constexpr int SPINWHEEL_STORE_COST = 12;
    static constexpr int REWARDED_NUMBER_SPINS = 9;
    // Of the rewards numbered ONE to ELEVEN, the energy ones take two constants, a value and its
    // seconds, so look at both when changing either; the diamonds and timewarps take one.
    static constexpr float SPIN_REWARD_ENERGY_VALUE_ONE = 3.f;
    static constexpr float SPIN_REWARD_ENERGY_SECONDS_ONE = 60.f;
    static constexpr int SPIN_REWARD_DIAMONDS_VALUE_TWO = 15;
    static constexpr float PIN_REWARD_ENERGY_VALUE_THREE = 2.f;
    static constexpr float SPIN_REWARD_ENERGY_SECONDS_THREE = 60.f;
    static constexpr int SPIN_REWARD_DIAMONDS_VALUE_FOUR = 6;
    static constexpr float SPIN_REWARD_ENERGY_VALUE_FIVE = 2.f;
    static constexpr float SPIN_REWARD_ENERGY_SECONDS_FIVE = 90.f;
    static constexpr float SPIN_REWARD_TIMEWARP_VALUE_SIX = 300.f;
    static constexpr int SPIN_REWARD_DIAMONDS_VALUE_SEVEN = 10;
    static constexpr float SPIN_REWARD_ENERGY_VALUE_EIGHT = 2.f;
    static constexpr float SPIN_REWARD_ENERGY_SECONDS_EIGHT = 60.f;
    static constexpr float SPIN_REWARD_TIMEWARP_VALUE_NINE = 100.f;
    static constexpr int SPIN_REWARD_DIAMONDS_VALUE_TEN = 3;
    static constexpr float SPIN_REWARD_TIMEWARP_VALUE_ELEVEN = 1000.f;
    static constexpr int REWARDED_NUMBER_GEMS = 3;
    static constexpr int SHARE_FREE_GEMS = 3;
    static constexpr float FLOATING_RV_COOLDOWN = 45.f;
    // The six ranges fall from 40 to 2 and add up to 107, so they cannot be read as percentages
    // that share out 100.
    static constexpr int RANDOMFREEELEMENTS_RANGE_ONE = 40;
    static constexpr int RANDOMFREEELEMENTS_RANGE_TWO = 30;
    static constexpr int RANDOMFREEELEMENTS_RANGE_THREE = 20;
    static constexpr int RANDOMFREEELEMENTS_RANGE_FOUR = 10;
    static constexpr int RANDOMFREEELEMENTS_RANGE_FIVE = 5;
    static constexpr int RANDOMFREEELEMENTS_RANGE_SIX = 2;

    // Offers and missions.
    static constexpr int LIMITED_OFFER_ONE_GEMS = 40;
    static constexpr int LIMITED_OFFER_ONE_SPINS = 5;
    static constexpr float LIMITED_OFFER_ONE_TIMETRAVEL = 500.f;
    static constexpr int LIMITED_OFFER_TWO_GEMS = 40;
    static constexpr int LIMITED_OFFER_TWO_SPINS = 10;
    // Offer TWO has a multiplier of 300 seconds, five minutes, where offers ONE and THREE have
    // time travel.
    static constexpr float LIMITEDOFFERTWO_MULTIPLIER_SECONDS = 300.f;
    static constexpr int LIMITEDOFFERTHREE_DIAMONDS = 60;
    static constexpr int LIMITEDOFFERTHREE_SPINS = 5;
    static constexpr float LIMITEDOFFERTHREE_TIMETRAVEL = 1000.f;
    static constexpr float LIMITED_OFFER_DURATION = 12.f;
    static constexpr float STARTER_PACK_INTERVAL = 200.f;
};

}  // namespace game
