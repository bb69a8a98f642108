/*
 * Runs a recurring time window for one of three bundles and hands that bundle out when it is
 * taken. Two saved values carry the state, the start of the window and the bundle in it, and
 * Schedule writes both together. Each call of CalcualteOfferTime works out from the start whether
 * the window is ahead, open or past, and ShowCountdown turns the answer into texts and buttons.
 * Taking the offer must grant before it schedules, because scheduling draws the next bundle.
 */
#include "game/live/offers/LimitedOfferManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "game/live/Rewards.h"
#include "game/live/wheel/SpinWheelManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/timetravel/TimeTravelManager.h"

namespace game {

using namespace engine;

namespace {

struct Bundle {
    int gems, spins;
    float seconds;
    bool isBoost = false;  // the seconds are of doubled production, not of time travel
};

using Tuning = RemoteParameters;
// The position here is the number kept in selected_ and the index into the scene's panels and
// labels, so a new order changes what a saved selection means.
constexpr Bundle kBundles[] = {
    {Tuning::LimitedOffer1_Diamonds, Tuning::LimitedOffer1_Spins, Tuning::LimitedOffer1_TimeTravel},
    {Tuning::LimitedOffer2_Diamonds, Tuning::LimitedOffer2_Spins, Tuning::LimitedOffer2_2XSeconds, true},
    {Tuning::LimitedOffer3_Diamonds, Tuning::LimitedOffer3_Spins, Tuning::LimitedOffer3_TimeTravel},
};
constexpr int kBundleCount = std::size(kBundles);

// The popup's third value is the energy that the time travel yielded, or just "2X" for a boost,
// which has no amount to report yet.
void Grant(const Bundle& bundle) {
    std::string energy = "2X";
    if (bundle.isBoost) {
        MultiplyBoost(2, bundle.seconds);
    } else {
        energy = DataManager::GetString(TimeTravelManager::AddGetTimeWarpEnergy(bundle.seconds, true));
    }
    GiveGems(bundle.gems);
    SpinWheelManager::Instance()->CurrentSpinSheelsAvailable += bundle.spins;
    GameManager::Instance()->OpenPopup(
        GetText("new_text_250"), GetText("you_have_got_bundle", {ToText(bundle.gems), ToText(bundle.spins), energy}));
}

}  // namespace

void LimitedOfferManager::Describe(TypeBuilder<LimitedOfferManager>& type) {
    type.Field("g_LimitedOfferScreen", &LimitedOfferManager::g_LimitedOfferScreen)
        .Field("g_LimitedOffers", &LimitedOfferManager::g_LimitedOffers)
        .Field("gemLabels", &LimitedOfferManager::gemLabels)
        .Field("spinLabels", &LimitedOfferManager::spinLabels)
        .Field("timeLabels", &LimitedOfferManager::timeLabels)
        .Field("g_LimitedOfferBtn", &LimitedOfferManager::g_LimitedOfferBtn)
        .Field("g_BonusOfferRow", &LimitedOfferManager::g_BonusOfferRow)
        .Field("t_OfferTimerScreen", &LimitedOfferManager::t_OfferTimerScreen)
        .Field("t_OfferTimerHomeScreen", &LimitedOfferManager::t_OfferTimerHomeScreen)
        .Method("OpenLimitedOfferScreen", &LimitedOfferManager::OpenLimitedOfferScreen)
        .Method("CloseLimitedOfferScreen", &LimitedOfferManager::CloseLimitedOfferScreen)
        .Method("BuyLimitedTimeOffer", &LimitedOfferManager::BuyLimitedTimeOffer);
}

// Draws on first use and saves the result, so that the panel shown and the bundle granted agree,
// even after a restart.
int LimitedOfferManager::CurrentSelectedOffer() {
    if (!selected_.Exists()) selected_ = Random::Range(0, kBundleCount);
    return selected_;
}

// The new draw does not exclude the last bundle, so the same one can come twice in a row.
void LimitedOfferManager::Schedule(DateTime start) {
    NextTimeForNewOffer = start;
    selected_ = Random::Range(0, kBundleCount);
}

void LimitedOfferManager::CalcualteOfferTime() {
    const DateTime now = Clock::Now();
    const DateTime start = ReadOrStart(NextTimeForNewOffer, now.AddHours(Tuning::LimitedOffer_Duration));
    const DateTime end = start.AddHours(Tuning::LimitedOffer_Duration);
    // With a duration of 4 hours and a start at 10:00, the countdown runs from 10:00 until just
    // before 14:00. After 14:00 the start moves to 10:00 of the next day. If three days were
    // missed, three calls move it on, and each draws a bundle again.
    if (now > end) {
        // After a long absence it catches up by a day each second.
        Schedule(start.AddHours(24));
    } else {
        ShowCountdown(start <= now && now < end ? (end - now).ToString("hh\\:mm\\:ss") : "");
    }
}

// Without a clock there is no offer, and nothing is left on screen to take it by.
void LimitedOfferManager::ShowCountdown(const std::string& clock) {
    t_OfferTimerScreen->SetText(clock);
    t_OfferTimerHomeScreen->SetText(clock);
    GameManager::Instance()->t_LimitedTimeBonusIcon->SetText(clock);
    g_LimitedOfferBtn->SetActive(!clock.empty());
    g_BonusOfferRow->SetActive(!clock.empty());
    if (clock.empty()) CloseLimitedOfferScreen();
}

// Fills the texts of all three panels but shows one, so each scene list needs an entry for every
// bundle.
void LimitedOfferManager::SetOffer() {
    for (int i = 0; i < kBundleCount; ++i) {
        const Bundle& bundle = kBundles[i];
        g_LimitedOffers[i]->SetActive(i == CurrentSelectedOffer());
        gemLabels[i]->SetText(Concat("+", bundle.gems, " ", GetText("new_text_676")));
        spinLabels[i]->SetText(Concat("+", bundle.spins, " ", GetText("new_text_12")));
        timeLabels[i]->SetText(Concat("+", bundle.seconds, " ", GetText("new_text_677"), " ",
                                      bundle.isBoost ? "2X " + GetText("energy") : GetText("time_travel")));
    }
}

void LimitedOfferManager::OpenLimitedOfferScreen() {
    SetOffer();
    g_LimitedOfferScreen->SetActive(true);
}

void LimitedOfferManager::CloseLimitedOfferScreen() {
    g_LimitedOfferScreen->SetActive(false);
}

void LimitedOfferManager::BuyLimitedTimeOffer() {
    // A saved selection outside the table grants nothing, yet the window still closes and a new
    // bundle is drawn.
    if (const int index = CurrentSelectedOffer(); index >= 0 && index < kBundleCount) Grant(kBundles[index]);
    // The day counts from the purchase and not from the old start: taken at 15:00 in a window from
    // 14:00, the next one opens at 15:00.
    Schedule(Clock::Now().AddHours(24));
    ShowCountdown("");
}

}  // namespace game
