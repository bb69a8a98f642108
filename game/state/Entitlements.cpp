/*
 * Tells from saved flags whether a subscription is active, and wipes the save while carrying
 * chosen values across. A key added to kSubscriptions both counts for IsVip and survives each
 * wipe.
 */
#include "game/state/Entitlements.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/prefs/Prefs.h"

namespace game {

using namespace engine;

namespace {

constexpr std::array kSubscriptions = {
    "IsWeeklySubscriptionActive",
    "IsMonthlySubscriptionActive",
    "IsYearlySubscriptionActive",
};

// These survive a wipe too, but do not make the player a VIP.
constexpr std::array kOtherEntitlements = {
    "LastSubscriptionDiamondDate",
    "IsAdsRemoved",
    "removeAdsExpire",
    "IsNoAdsForeverIAP",
    "IsNoAdsForeverTime",
    "NoAdsForeverTimer",
    "IsUnlimited2X",
    "OfflineProductionHourMultiplierByIAP_W1",
    "OfflineProductionEnergyMultiplierByIAP_W1",
};

}  // namespace

bool IsVip() {
    return std::ranges::any_of(kSubscriptions, [](std::string_view key) { return Prefs::GetBool(key); });
}

void WipeSaveKeeping(std::initializer_list<std::string_view> keys) {
    // The map holds views of the keys, so their text must outlive the call. A key named twice is
    // kept once.
    std::map<std::string_view, PrefValue> kept;
    const auto keep = [&](std::string_view key) { kept[key] = Prefs::Get(key); };
    std::ranges::for_each(kSubscriptions, keep);
    std::ranges::for_each(kOtherEntitlements, keep);
    std::ranges::for_each(keys, keep);

    Prefs::DeleteAll();
    for (const auto& [key, value] : kept) Prefs::Set(key, value);
}

}  // namespace game
