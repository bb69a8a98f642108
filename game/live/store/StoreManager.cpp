/*
 * Handles the store's buttons: free gems, energy, doubled production, spins, time travel, gem
 * packs and Mars. Free gems have two stages, a daily gift without a video and then a limited
 * number of videos, and the saved list of claimed days decides which stage applies. Purchases for
 * gems go through Gems::TrySpend and give their goods if it succeeds, while video rewards are
 * given in the callback passed to WatchVideo. Init sets up what the store shows, and
 * CheckForFreeDiamonds renews the free part after a daily claim.
 */
#include "game/live/store/StoreManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/live/Rewards.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/wheel/SpinWheelManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/timetravel/TimeTravelManager.h"

namespace game {

using namespace engine;

namespace {

// A flat amount, which does not grow with the player's production.
constexpr float kVideoEnergy = 100'000;
constexpr int kSpinsInPack = 3;

// Day, month and year without leading zeros. The text is both stored and compared, so with another
// format a day already claimed would count as free again.
std::string Today() {
    const DateTime now = Clock::Now();
    return Concat(now.Day(), ":", now.Month(), ":", now.Year());
}

// Also restores this label after FreeDiamonds has replaced it with the message that no gems are
// left.
void OfferFreeGems() {
    UIManager::Instance()->t_FreeStoreDiamondsValue->SetText(
        Concat(GetText("get"), " ", StoreManager::FREE_DIAMONDS, " ", GetText("free_diamonds")));
}

}  // namespace

void StoreManager::Describe(TypeBuilder<StoreManager>& type) {
    type.Field("packGems", &StoreManager::packGems)
        .Field("packLabels", &StoreManager::packLabels)
        .Field("storeScrollRect", &StoreManager::storeScrollRect)
        .Field("b_Watch", &StoreManager::b_Watch)
        .Field("b_WatchNew", &StoreManager::b_WatchNew)
        .Field("g_FreeDiamondButton", &StoreManager::g_FreeDiamondButton)
        .Field("g_FreeDiamondButtonNotification", &StoreManager::g_FreeDiamondButtonNotification)
        .Field("g_FreeWatchDiamondButton", &StoreManager::g_FreeWatchDiamondButton)
        .Field("g_MarsStore", &StoreManager::g_MarsStore)
        .Field("t_2XScreenTimeText", &StoreManager::t_2XScreenTimeText)
        .Method("FreeDiamonds", &StoreManager::FreeDiamonds)
        .Method("WatchAndGetEnergy", &StoreManager::WatchAndGetEnergy)
        .Method("Buy2XTimeWithPremiumCurrency", &StoreManager::Buy2XTimeWithPremiumCurrency)
        .Method("Buy2XTimeWithVideo", &StoreManager::Buy2XTimeWithVideo)
        .Method("BuySpinWheels", &StoreManager::BuySpinWheels)
        .Method("TimeTravel", &StoreManager::TimeTravel)
        .Method("PurchaseEnergy", &StoreManager::PurchaseEnergy)
        .Method("TakeMars", &StoreManager::TakeMars);
    type.Field("g_RemoveAdsStore", &StoreManager::g_RemoveAdsStore)
        .Field("g_RemoveVIPPackStore", &StoreManager::g_RemoveVIPPackStore)
        .Field("NoAdsScreenObj", &StoreManager::NoAdsScreenObj)
        .Field("RemoveAdsParentObj", &StoreManager::RemoveAdsParentObj)
        .Method("GrantRemoveAds", &StoreManager::GrantRemoveAds)
        .Method("TakeVIPPack", &StoreManager::TakeVIPPack)
        .Method("ShowNoAdsScreenObj", &StoreManager::ShowNoAdsScreenObj);
    type.Field("g_SubscriptionScreen", &StoreManager::g_SubscriptionScreen)
        .Field("b_WeeklySubs", &StoreManager::b_WeeklySubs)
        .Field("b_MonthlySubs", &StoreManager::b_MonthlySubs)
        .Field("b_YearlySubs", &StoreManager::b_YearlySubs)
        .Method("Subscribe", &StoreManager::Subscribe)
        .Method("OpenSubscriptionScreen", &StoreManager::OpenSubscriptionScreen)
        .Method("CloseSubscriptionScreen", &StoreManager::CloseSubscriptionScreen)
        .Method("InvokeVIPScreenStart", &StoreManager::InvokeVIPScreenStart);
}

void StoreManager::OnStart() {
    // Needs a label for each entry of packGems, at the same position.
    for (int i = 0; i < packGems.Count(); ++i) packLabels[i]->SetText(DataManager::GetString(packGems[i]));
    UIManager::Instance()->t_2XDiamondCost->SetText(DataManager::GetString(RemoteParameters::Energy2X_Cost));
    ReviewEntitlements();
}

void StoreManager::OnPause(bool paused) {
    // Repeats the check from OnStart when the app comes back; going into the background does
    // nothing.
    if (!paused) ReviewEntitlements();
}

void StoreManager::Init() {
    CurrentWatchSFreeDiamondsAvailable = CurrentWatchSFreeDiamondsAvailable.Get();
    UIManager::Instance()->t_SpinStoreDiamondCost->SetText(ToText(RemoteParameters::SpinWheel_Store_Cost));
    // Mars can be had here just as long as it is still locked.
    g_MarsStore->SetActive(!Economy(World::Mars).IsUnlocked());
    g_RemoveAdsStore->SetActive(RealAdsManager::Instance()->IsAdsRemoved());
    // The pack drops out of the store once doubled production is unlimited.
    g_RemoveVIPPackStore->SetActive(!GameManager::Instance()->IsUnlimited2X());
    CheckForFreeDiamonds();
}

// Returns the count unchanged, so a caller can show a value and pass it on in one step.
int StoreManager::ShowVideosLeft(int count) {
    UIManager::Instance()->t_FreeStoreDiamondAvailable->SetText(ToText(count));
    return count;
}

DateTime StoreManager::NextTimeForWatchAdsFreeDiamondsAvailable() {
    // The time offered as a start is a day from the call.
    return ReadOrStart(nextRefill_, Clock::Now().AddHours(24));
}

bool StoreManager::IsFreeDiamondsAvailable() const {
    // Compares whole entries between the commas, so one day cannot match as part of another. An
    // empty list has no match, which makes the first gift available.
    return std::ranges::count(Split(DiamondsObtainedForDates.Get(), ','), Today()) == 0;
}

// Exactly one of the two buttons is shown: the daily gift, or the video once today's gift is
// claimed.
void StoreManager::CheckForFreeDiamonds() {
    const bool isFree = IsFreeDiamondsAvailable();
    ShowFreeDiamondButtons(isFree, !isFree);
    OfferFreeGems();
}

// The notification belongs to the daily gift alone, so a waiting video does not raise it.
void StoreManager::ShowFreeDiamondButtons(bool daily, bool video) const {
    g_FreeDiamondButton->SetActive(daily);
    g_FreeDiamondButtonNotification->SetActive(daily);
    g_FreeWatchDiamondButton->SetActive(video);
}

// One handler serves both stages and tests the state again at each press, so it does not depend on
// which button was visible.
void StoreManager::FreeDiamonds() {
    Console::Log("Free Diamond completed");
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    if (IsFreeDiamondsAvailable()) {
        GetFreeDiamond();
    } else if (CurrentWatchSFreeDiamondsAvailable < 1) {
        // The press that finds no videos left hides both buttons. The count is tested before the
        // video starts, so nobody watches one for nothing.
        ShowFreeDiamondButtons(false, false);
        UIManager::Instance()->t_FreeStoreDiamondsValue->SetText(GetText("store_no_diamonds"));
    } else {
        // The callback uses this object, which must still exist when the video ends.
        WatchVideo("Store_Free_Diamonds", [this] { WatchedFreeDiamonds(); });
    }
}

void StoreManager::GetFreeDiamond() {
    GiveFreeGems(FREE_DIAMONDS, b_Watch->GetNode(), "Congrats, ");
    // Trim removes the comma that the first entry would start with: an empty list plus day A gives
    // ",A" and is stored as "A", and day B then makes it "A,B".
    DiamondsObtainedForDates = Trim(Concat(DiamondsObtainedForDates, ",", Today()), ",");
    // Must follow the saving of the day, or the daily button would stay up.
    CheckForFreeDiamonds();
}

void StoreManager::WatchedFreeDiamonds() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    GiveFreeGems(FREE_DIAMONDS, b_Watch->GetNode());
    // Counted down after the reward and not at the press, so a video that does not pay out costs
    // none of the supply.
    CurrentWatchSFreeDiamondsAvailable -= 1;
    OfferFreeGems();
}

void StoreManager::WatchAndGetEnergy() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    WatchVideo("StoreEnergy", MoreEnergyAfterVideo);
}

void StoreManager::MoreEnergyAfterVideo() {
    const auto earth = GameManager::Instance();
    earth->Earn(kVideoEnergy);
    earth->OpenPopup(GetText("store_energy_title"), GetText("store_energy_message"));
}

void StoreManager::Buy2XTimeWithPremiumCurrency() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    // If the gems cannot be spent, no time is added.
    if (Gems::TrySpend(RemoteParameters::Energy2X_Cost)) Buy2XtTime();
}

void StoreManager::Buy2XTimeWithVideo() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    WatchVideo("Energy2X", Buy2XtTime);
}

// Shared by the gem price and the video, so both give the same duration.
void StoreManager::Buy2XtTime() {
    ExtendDoubleBoost(RemoteParameters::Reward_2X_Duration);
}

void StoreManager::BuySpinWheels() {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    // The payment comes before the spins and the popup, so a failed one leaves both out.
    if (!Gems::TrySpend(RemoteParameters::SpinWheel_Store_Cost)) return;
    SpinWheelManager::Instance()->CurrentSpinSheelsAvailable += kSpinsInPack;
    GameManager::Instance()->OpenPopup(GetText("store_spins_title"),
                                       GetText("store_spins_message", {ToText(kSpinsInPack)}));
}

void StoreManager::TimeTravel(int index) {
    TimeTravelManager::Instance()->ButItem(index);
}

// Despite the name it gives gems. The index starts at 1, so 1 takes packGems[0], and a number
// without a pack does nothing. The label's node is passed along with the amount.
void StoreManager::PurchaseEnergy(int index) {
    if (packGems.Has(index - 1)) GiveGems(packGems[index - 1], packLabels[index - 1]->GetNode());
}

void StoreManager::TakeMars() {
    // The store is closed before the unlock starts.
    UIManager::Instance()->CloseStoreScreen();
    DataManager::Instance()->UnlockMarsNow();
}

}  // namespace game
