/*
 * Pays a world for the time it was closed and shows what it earned. Calculate measures the time
 * and works out the payout, and OpenOfflineScreen pays it at once, before a button is pressed. The
 * video and gem offers then go through PayBonus, which pays a multiple of that same payout and
 * closes the screen. world_ and its lastOffline carry the payout from one step to the next, so
 * both are set before the screen appears.
 */
#include "game/state/offline/OfflineEarnings.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Entitlements.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"
#include "game/state/offline/OfflineManagerLogic.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

namespace {

// No time has passed until there is a close time. An unreadable one counts as twelve hours ago.
TimeSpan TimeAway(Saved<DateTime>& closeTime) {
    if (!closeTime.Exists()) return {};
    const DateTime now = Clock::Now();
    // The result is written back, so an unreadable value is replaced by a real date. Using the
    // same now for both makes the fallback exactly twelve hours.
    closeTime = closeTime.GetOr(now.AddHours(-12));
    return now - closeTime;
}

// Reports a percentage with a different base on each side of the cap. With a cap of 2 hours, 3
// hours away reports 33.3, the share of the time that was lost, and 1 hour away reports 50, the
// share of the cap left unused.
void ReportUseOfCap(TimeSpan away, OfflineTerms terms) {
    const auto analytics = AnalyticsManager::Instance();
    const auto seconds = static_cast<float>(away.TotalSeconds());
    const float cap = terms.capHours * 3600;
    if (terms.IsReachedBy(away)) {
        analytics->LogBasicGAEvent("OfflineEarningFull", 100 * (seconds - cap) / seconds);
    } else {
        analytics->LogBasicGAEvent("OfflineEarningNotFull", 100 * (cap - seconds) / cap);
    }
}

}  // namespace

void OfflineEarnings::Describe(TypeBuilder<OfflineEarnings>& type) {
    type.Field("g_OfflineScreen", &OfflineEarnings::g_OfflineScreen)
        .Field("t_OfflineEnergyEarned", &OfflineEarnings::t_OfflineEnergyEarned)
        .Field("t_OfflineTimer", &OfflineEarnings::t_OfflineTimer)
        .Field("t_OfflineMaxTime", &OfflineEarnings::t_OfflineMaxTime)
        .Field("t_OfflineMaxPercent", &OfflineEarnings::t_OfflineMaxPercent)
        .Field("t_OfflineHours", &OfflineEarnings::t_OfflineHours)
        .Field("t_WatchGetText", &OfflineEarnings::t_WatchGetText)
        .Field("t_DiamondGetText", &OfflineEarnings::t_DiamondGetText)
        .Field("t_DiamondCostText", &OfflineEarnings::t_DiamondCostText)
        .Field("b_WatchVideoOffline", &OfflineEarnings::b_WatchVideoOffline)
        .Field("EnergyImages", &OfflineEarnings::EnergyImages)
        .Method("CloseOfflineScreen", &OfflineEarnings::CloseOfflineScreen)
        .Method("WatchVideoAndDoubleEnergy", &OfflineEarnings::WatchVideoAndDoubleEnergy)
        .Method("GetMoreOfflineEnergyWithDiamonds", &OfflineEarnings::GetMoreOfflineEnergyWithDiamonds);
}

void OfflineEarnings::Calculate(WorldManager& world) {
    const TimeSpan away = TimeAway(world.GetEconomy().LastCloseTime);
    // Covers a missing close time, which gives zero, and one that lies in the future, which gives
    // a negative span. ReportUseOfCap relies on this too, as it divides by the seconds away.
    if (away <= TimeSpan()) return;

    const OfflineTerms terms = world.GetOfflineTerms();
    if (!IsVip()) ReportUseOfCap(away, terms);
    const OfflinePayout payout = PayoutFor(away, world.GetEconomy().Production, terms, IsVip());
    // Payment happens inside OpenOfflineScreen, so a payout that fails one of these tests is not
    // paid here at all.
    if (payout.IsWorthShowing() && !world.IsOfflineTaken && !isOpen_) OpenOfflineScreen(world, payout);
    // Uses the whole time away, not the credited part, and runs whether or not the screen opened.
    GameManager::CalculateAndAddDisasterPercentages(away.TotalSeconds());
}

void OfflineEarnings::OpenOfflineScreen(WorldManager& world, const OfflinePayout& payout) {
    world_ = &world;
    world.IsOfflineTaken = true;
    // Has to be stored before the screen opens: PayBonus multiplies it, and OfflineManagerLogic
    // builds its texts from GameManager's copy.
    world.lastOffline = payout;
    world.Earn(payout.energy);

    isDirectCloseFromOffline_ = true;
    ShowTimes(payout);
    ShowAmounts(payout.energy);
    ReopenOfflineScreen();
    OfflineManagerLogic::Instance()->RefreshOfflineScreenButton();
    OfflineManagerLogic::Instance()->SetAwayVsMaxTimeUI();
}

// Leaves isDirectCloseFromOffline_ as it was, so closing a screen that is shown again after its
// first close plays no gain effect.
void OfflineEarnings::ReopenOfflineScreen() {
    isOpen_ = true;
    g_OfflineScreen->SetActive(true);
    OfflineManagerLogic::Instance()->RefreshOfflineEarningsCard();
}

void OfflineEarnings::ShowTimes(const OfflinePayout& payout) {
    const std::string seconds =
        world_->GetWorld() == World::Earth ? "" : Concat(payout.away.Seconds(), GetText("new_text_6"));
    // Total hours keep whole days in the number, so 26 hours away reads as 26 and not 2. The
    // seconds are left out on Earth.
    t_OfflineTimer->SetText(Concat(ToInt(payout.away.TotalHours()), GetText("new_text_663"), " ", payout.away.Minutes(),
                                   GetText("minutes_short"), " ", seconds));

    // This is the time that was paid for, while the timer above shows the time really spent away.
    const int hours = ToInt(payout.credited.TotalHours());
    const std::string unlimited = GetText("new_text_674");
    SetTextIfPresent(t_OfflineMaxTime, IsVip() ? unlimited : Concat(hours, GetText("new_text_663")));
    SetTextIfPresent(t_OfflineHours, IsVip() ? unlimited : Concat(hours, " ", GetText("new_text_673")));
    SetTextIfPresent(t_OfflineMaxPercent, Concat(hours, "h"));
}

void OfflineEarnings::ShowAmounts(float energy) {
    const std::string sign = world_->GetWorld() == World::Earth ? "+" : "";
    t_OfflineEnergyEarned->SetText("+" + DataManager::GetString(energy));
    // The offer labels show the bonus alone. With 100 energy and a multiplier of 2 the label says
    // 200, and the player ends with 300 because the first 100 is already paid.
    t_WatchGetText->SetText(sign + DataManager::GetString(RemoteParameters::Offline_Watch_Multiplier * energy));
    t_DiamondGetText->SetText(sign + DataManager::GetString(RemoteParameters::Offline_Diamond_Multiplier * energy));
    t_DiamondCostText->SetText(ToText(RemoteParameters::Offline_Diamond_Cost_Value));
    ShowActiveEnergy(EnergyImages);
}

void OfflineEarnings::WatchVideoAndDoubleEnergy() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("OfflineVideo", [this] { MoreEnergyAfterVideo(); });
}

void OfflineEarnings::MoreEnergyAfterVideo() {
    PayBonus(RemoteParameters::Offline_Watch_Multiplier);
}

void OfflineEarnings::GetMoreOfflineEnergyWithDiamonds() {
    if (Gems::TrySpend(RemoteParameters::Offline_Diamond_Cost_Value))
        PayBonus(RemoteParameters::Offline_Diamond_Multiplier);
}

// On top of what the screen paid when it opened.
void OfflineEarnings::PayBonus(float multiplier) {
    const float bonus = world_->lastOffline.energy * multiplier;
    world_->Earn(bonus);
    // Cleared before the close, which would otherwise play the gain effect at once; here the
    // effect waits for the popup's callback.
    isDirectCloseFromOffline_ = false;
    CloseOfflineScreen();
    GameManager::Instance()->OpenPopup(GetText("times_more_energy", {ToText(multiplier)}),
                                       GetText("you_have_got_energy", {DataManager::GetString(bonus)}),
                                       [this] { ShowGainEffect(); });
}

void OfflineEarnings::CloseOfflineScreen() {
    // The offer popup closes this screen whether or not it is open.
    (isOpen_ ? world_ : WorldManager::Active())->OnOfflineScreenClosed();
    // Changed only after the world has been told, so its handler still finds IsOfflineOpen true.
    // The choice of world above needs the old value as well.
    isOpen_ = false;
    g_OfflineScreen->SetActive(false);
    Invoke(1, &OfflineEarnings::SetCurrentScreen);
    // The exchange resets the flag, so a second close doesn't play the effect again.
    if (std::exchange(isDirectCloseFromOffline_, false)) ShowGainEffect();
}

void OfflineEarnings::SetCurrentScreen() {
    UIManager::Instance()->CurrentScreen = Screens::Game;
}

void OfflineEarnings::ShowGainEffect() {
    ParticleManager::Instance()->GenerateEnergyGainParticle(t_OfflineEnergyEarned->GetNode());
}

}  // namespace game
