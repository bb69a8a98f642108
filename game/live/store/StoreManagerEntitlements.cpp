// The removal of ads, and the subscriptions.

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "game/live/Rewards.h"
#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/store/StoreManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/state/DataManager.h"
#include "game/state/Entitlements.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/loading/FirstLoadingManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kShortRemovalDays = 3;
// This is 100 years of 365.25 days. A removal for good is stored as an ordinary end date, so the
// comparisons with the clock need no special case.
constexpr int kHundredYearsInDays = 36'525;
constexpr int kDailyGems = 60;
constexpr int kDailyGemIcons = 15;
constexpr float kStartOfferDelay = 2;

// A subscriber has every world. The one on screen has no button.
void RevealWorldButtons() {
    const auto data = DataManager::Instance();
    data->g_MarsButton->SetActive(!IsMars(ActiveWorld()));
    data->MarsButton->GetImage()->color = Color::White();
    data->g_MarsLock->SetActive(false);
    data->g_Earth2Button->SetActive(ActiveWorld() != World::Earth2);
}

void StopAds() {
    // Here false goes with ads off, and EnableAds passes true with ads on. ReviewEntitlements
    // reads the flag in the same sense, so the three must stay in step.
    RealAdsManager::Instance()->SetIsAdsRemoved(false);
    RealAdsManager::Instance()->HideBanner();
}

void LetVideosBeSkipped(bool allowed) {
    NoAdsForeverManager::Instance()->IsNoAdsForeverIAP = allowed;
    NoAdsForeverManager::Instance()->ResumeCooldown();
}

}  // namespace

// Subscribers come first and keep their benefits whatever the stored end says. For others, an end
// that has passed brings ads back if they are still off, and withdraws the skipping of videos,
// which EnableAds leaves alone. Without a readable end nothing changes here, whereas
// CheckRemoveAdsStatus turns ads on in that case.
void StoreManager::ReviewEntitlements() {
    CheckForSubscriptionAndAward();

    const auto end = RemovalEnd();
    if (IsVip() || !end || Clock::Now() < *end) return;
    if (!RealAdsManager::Instance()->IsAdsRemoved()) EnableAds();
    LetVideosBeSkipped(false);
}

std::optional<DateTime> StoreManager::RemovalEnd() const {
    const auto ticks = TryParseLong(removeAdsExpire.Get());
    // The range is checked before FromTicks, so text that is no number, or ticks below 0 or past
    // the maximum, count as no removal at all.
    if (!ticks || *ticks < 0 || *ticks > DateTime::Max().Ticks()) return std::nullopt;
    return DateTime::FromTicks(*ticks);
}

void StoreManager::GrantRemoveAds(bool isForever) {
    // The end counts from now and replaces the stored one: three days taken with one day left end
    // in three days, not four.
    removeAdsExpire = ToText(Clock::Now().AddDays(isForever ? kHundredYearsInDays : kShortRemovalDays).Ticks());
    DisableAds();
    CloseSubscriptionScreen();
    Prefs::Save();
}

void StoreManager::TakeVIPPack() {
    GrantRemoveAds(true);
    GameManager::Instance()->SetIsUnlimited2X(true);
    Init();
}

void StoreManager::DisableAds() {
    Console::Error("Ads turned OFF");
    StopAds();
    NoAdsScreenObj->SetActive(false);
    RemoveAdsParentObj->SetActive(false);
    LetVideosBeSkipped(true);
}

void StoreManager::EnableAds() {
    RealAdsManager::Instance()->SetIsAdsRemoved(true);
    RealAdsManager::Instance()->DisplayBanner();
    NoAdsScreenObj->SetActive(false);
    RemoveAdsParentObj->SetActive(true);
}

void StoreManager::CheckRemoveAdsStatus() {
    if (const auto end = RemovalEnd(); end && Clock::Now() < *end) {
        DisableAds();
    } else {
        EnableAds();
    }
}

void StoreManager::ShowNoAdsScreenObj() {
    NoAdsScreenObj->SetActive(true);
    RemoveAdsParentObj->SetActive(true);
}

void StoreManager::Subscribe(Subscription plan) {
    switch (plan) {
        case Subscription::Weekly: IsWeeklySubscriptionActive = true; break;
        case Subscription::Monthly: IsMonthlySubscriptionActive = true; break;
        case Subscription::Yearly: IsYearlySubscriptionActive = true; break;
    }
    // The plan's flag has to be set before this call, which locks the plan's button by it. The
    // call does not hide the offer to remove ads, so the next line does.
    CheckForSubscriptionAndAward();
    RemoveAdsParentObj->SetActive(false);
    Init();
}

void StoreManager::CheckForSubscriptionAndAward() {
    if (!IsVip()) return;
    PayDailyGemsIfDue();
    StopAds();
    CloseSubscriptionScreen();
    EnableSubscriptionButtons();
    RevealWorldButtons();
}

// Once, however many days were missed.
void StoreManager::PayDailyGemsIfDue() {
    const DateTime now = Clock::Now();
    // Exactly 24 hours are not yet enough. The wait restarts from now, not from the missed due
    // time: a subscriber back after 72 hours gets 60 gems once, and the next 60 only after more
    // than 24 further hours.
    if ((now - ReadOrStart(LastSubscriptionDiamondDate, now)).TotalHours() <= 24) return;
    LastSubscriptionDiamondDate = now;
    Gems::Add(kDailyGems);
    ParticleManager::Instance()->GenerateDiamondGainParticle(b_Watch->GetNode(), kDailyGemIcons);
}

void StoreManager::EnableSubscriptionButtons() const {
    b_WeeklySubs->interactable = !IsWeeklySubscriptionActive;
    b_MonthlySubs->interactable = !IsMonthlySubscriptionActive;
    b_YearlySubs->interactable = !IsYearlySubscriptionActive;
}

void StoreManager::OpenSubscriptionScreen() {
    g_SubscriptionScreen->SetActive(true);
    EnableSubscriptionButtons();
}

void StoreManager::CloseSubscriptionScreen() {
    g_SubscriptionScreen->SetActive(false);
}

void StoreManager::InvokeVIPScreenStart() {
    Invoke(kStartOfferDelay, &StoreManager::CheckAndOpenSubscription);
}

// The first-open flag starts true and is cleared only after the test, so the first run opens
// nothing and the next one offers the screen to a player without a subscription. SetOnComplete
// follows in either case.
void StoreManager::CheckAndOpenSubscription() {
    if (IsVip()) {
        RevealWorldButtons();
    } else if (!isFirstOpen_Subs) {
        OpenSubscriptionScreen();
    }
    isFirstOpen_Subs = false;
    EnableSubscriptionButtons();
    FirstLoadingManager::Instance()->SetOnComplete();
}

}  // namespace game
