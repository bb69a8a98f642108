// What raises production, in play and away.

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/ads/SorvikManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Entitlements.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

// The popup text and the timer both take their length from here, so the promise and the boost stay
// equal.
constexpr int kFreeBoostSeconds = 60;
// This is both the value granted and the threshold that tells whether the product is owned, so the
// two cannot drift apart.
constexpr float kPurchasedOfflineHours = 6;

}  // namespace

// The result is the stored prestige factor times the running boost. Reading it can also change
// state: NewPrestige may be corrected here, and boostFactor_ may be raised in the call below.
float GameManager::GetEnergyPerSecondMultiplier() {
    const auto data = DataManager::Instance();
    // A prestige taken before its factor had grown is still worth the bonus that the offer names.
    if (const float factor = data->NewPrestige; data->PrestigePointsActualGained > 0 && factor <= 1) {
        // With a multiplier of 0.5, a factor of 1 becomes 1 * 1 * 1.5 = 1.5. That is above 1, so
        // the condition no longer holds and the bonus is not applied again on the next call.
        data->NewPrestige = factor * factor * (1 + RemoteParameters::Prestige_Energy_Multiplier);
    }
    return data->NewPrestige * ExtraEnergyPerSecondMultiplier();
}

// This only ever raises boostFactor_; Update2x brings it down again. A timed boost gives 2 and the
// unlimited one gives 2, and together they give 4. A factor already above these limits is left as
// it is.
float GameManager::ExtraEnergyPerSecondMultiplier() {
    const bool isRunning = EnergyGeneratedPerSecondMultiplierTimer > 0;
    if (IsUnlimited2X() && boostFactor_ <= 2) {
        boostFactor_ = isRunning ? 4 : 2;
    } else if (isRunning && boostFactor_ <= 1) {
        boostFactor_ = 2;
    }
    return boostFactor_;
}

// VIP status counts as owning the unlimited boost without setting unlimited2X_, so the doubling
// ends with the status.
bool GameManager::IsUnlimited2X() const {
    return unlimited2X_ || IsVip();
}

// Shows the time left and returns it cut to the longest allowed, so the caller must keep the
// returned value for the limit to have effect.
float GameManager::ShowBoostTimer(float seconds) {
    constexpr float kLongest = 5 * RemoteParameters::Reward_2X_Duration;
    seconds = std::min(seconds, kLongest);
    // A further reward is offered only if it fits in whole. If one reward lasted 600 seconds, the
    // limit would be 3000 and both buttons would switch off above 2400.
    const bool hasRoom = seconds <= kLongest - RemoteParameters::Reward_2X_Duration;

    const auto ui = UIManager::Instance();
    ui->b_2XPremiumCurrencyBtn->interactable = hasRoom;
    ui->b_2XVideoBtn->interactable = hasRoom && SorvikManager::Instance()->isRVAailable();
    ui->i_2XBar->fillAmount = seconds / kLongest;
    // Minutes are not split into hours: 125 seconds read 02:05, and 3700 would read 61:40.
    ui->t_2XBar->SetText(Format("{0:00}:{1:00}", ToInt(seconds) / 60, ToInt(seconds) % 60));
    return seconds;
}

// Meant to be called once a second, since each call takes 1 from the timer.
void GameManager::Update2x() {
    if (EnergyGeneratedPerSecondMultiplierTimer > 0) {
        EnergyGeneratedPerSecondMultiplierTimer -= 1;
    } else {
        EnergyGeneratedPerSecondMultiplierTimer = 0;
        // The factor falls back on the call after the one that brought the timer to 0, not on the
        // same one.
        boostFactor_ = IsUnlimited2X() ? 2 : 1;
    }
}

// The boost takes three steps: confirming this popup runs PopupFor2X, that asks for the video, and
// More2XEnergy runs only as the video's callback. Closing the popup drops the action, and no boost
// is given.
void GameManager::WatchAndGet2XEnergy() {
    OpenPopup(
        GetText("boost_2x_title"), GetText("boost_2x_video", {ToText(kFreeBoostSeconds)}), [this] { PopupFor2X(); },
        true);
}

void GameManager::PopupFor2X() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("Energy2X", [this] { More2XEnergy(); });
}

// The timer is set, not added to, so any time left from an earlier boost is replaced by these 60
// seconds. For a player with the unlimited boost, ExtraEnergyPerSecondMultiplier lifts the 2 to 4
// while the timer runs.
void GameManager::More2XEnergy() {
    boostFactor_ = 2;
    EnergyGeneratedPerSecondMultiplierTimer = kFreeBoostSeconds;
    IsFree2XConsumed = true;
    UIManager::Instance()->Show2XButtons();
}

// Upgrades and products raise the same two values; the better of each counts.
OfflineTerms GameManager::GetOfflineTerms() const {
    const OfflineTerms upgraded = WorldManager::GetOfflineTerms();
    // Bought values count only while the remote switch is exactly 1. With any other value they
    // stay stored, but the upgrades alone decide.
    if (RemoteParameters::IsOfflineIAP_W1_Enabled != 1) return upgraded;
    // Hours and share are compared separately, so they may come from different sources: upgrades
    // worth 3 hours at 0.8 and products worth 6 hours at 0.5 give 6 hours at 0.8.
    return {.capHours = std::max(upgraded.capHours, OfflineProductionHourMultiplierByIAP_W1.Get()),
            .share = std::max(upgraded.share, OfflineProductionEnergyMultiplierByIAP_W1.Get())};
}

// Ownership is read from the stored value itself; there is no separate flag to keep in step with
// it.
bool GameManager::IsOffline6HourIAP_W1_Purchased() const {
    return OfflineProductionHourMultiplierByIAP_W1 >= kPurchasedOfflineHours;
}

bool GameManager::IsOffline5XIAP_W1_Purchased() const {
    return OfflineProductionEnergyMultiplierByIAP_W1 >= Offline5XIAP_W1_PurchasedMultipluer;
}

void GameManager::GrantOffline6HourIAP_W1() {
    OfflineProductionHourMultiplierByIAP_W1 = kPurchasedOfflineHours;
}

void GameManager::GrantOffline5XIAP_W1() {
    OfflineProductionEnergyMultiplierByIAP_W1 = Offline5XIAP_W1_PurchasedMultipluer;
}

// Setting both values makes both single products count as purchased too.
void GameManager::GrantOfflineComboIAP_W1() {
    GrantOffline6HourIAP_W1();
    GrantOffline5XIAP_W1();
}

// The other worlds start their next absence only when they are entered again.
void GameManager::OnOfflineScreenClosed() {
    // The close time moves to now as the screen closes. Otherwise the absence just dealt with
    // would still lie between the old close time and the present.
    IsOfflineTaken = false;
    GetEconomy().LastCloseTime = Clock::Now();
}

// Turns time spent into meter progress for each unlocked world: one hour is 0.01, so 7200 seconds
// give 0.02. The division is done in double and narrowed only at the end.
void GameManager::CalculateAndAddDisasterPercentages(double secondsSpent) {
    const auto hundredthPerHour = static_cast<float>(secondsSpent / 3600 / 100);
    for (const Ref<WorldManager>& world : All()) {
        if (world->GetEconomy().IsUnlocked()) world->AdvanceDisasterMeters(hundredthPerHour);
    }
}

}  // namespace game
