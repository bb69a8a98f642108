// Earth's one second.

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/elements/earth/Element.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/live/floating/RandomRewardManager.h"
#include "game/live/missions/MissionManager.h"
#include "game/live/offers/LimitedOfferManager.h"
#include "game/live/store/StoreManager.h"
#include "game/live/wheel/SpinWheelManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/offline/OfflineEarnings.h"
#include "game/state/timetravel/TimeTravelManager.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

namespace {

// Each call stands for one second of play. The counters of the other worlds move only while those
// worlds are unlocked, so they measure time since the unlock.
void CountPlayTime() {
    const auto analytics = AnalyticsManager::Instance();
    analytics->TimeSinceStart += 1;
    analytics->TimeSinceStartResetted += 1;
    analytics->TimeBeforeIAP += 0.5f;
    if (Economy(World::Earth2).IsUnlocked()) analytics->TimeSinceStartWorld2 += 1;
    if (Economy(World::Mars).IsUnlocked()) analytics->TimeSinceStartMars += 1;
    if (Economy(World::Mars2).IsUnlocked()) analytics->TimeSinceStartMars2 += 1;
}

std::string RefillText(std::string_view whatKey, TimeSpan left) {
    // The parts are taken from the time span one by one, so 5 hours, 7 minutes and 9 seconds read
    // 05.07:09.
    const std::string clock = Format("{0:00}.{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
    return GetText("next_refill", {GetText(whatKey), clock});
}

void RefillVideoSpins() {
    const auto wheel = SpinWheelManager::Instance();
    std::string wait;
    // While any spin is left the text stays empty, and the refill time is not even looked at.
    if (wheel->CurrentWatchSpinSheelsAvailable < 1) {
        if (const TimeSpan left = wheel->NextTimeForWatchAdsAvailable() - Clock::Now(); left > TimeSpan()) {
            wait = RefillText("free_spin", left);
        } else {
            wheel->CurrentWatchSpinSheelsAvailable = RemoteParameters::Rewarded_Number_Spin;
            // The next refill is counted from this one, not from the last spin used. After a
            // refill at 08:00, a player who runs out at 20:00 waits 12 hours; one who runs out
            // after more than 24 hours is refilled on the next tick.
            wheel->SetNextTimeForWatchAdsAvailable(Clock::Now().AddHours(24));
        }
    }
    wheel->t_NextSpinsIn->SetText(wait);
}

// Follows the same pattern as RefillVideoSpins, but also switches the store's controls. These are
// touched only while the count is below 1; with videos left they keep their last state.
void RefillVideoGems() {
    const auto store = StoreManager::Instance();
    const auto ui = UIManager::Instance();
    std::string wait;
    if (store->CurrentWatchSFreeDiamondsAvailable < 1) {
        const TimeSpan left = store->NextTimeForWatchAdsFreeDiamondsAvailable() - Clock::Now();
        const bool isDue = left <= TimeSpan();
        if (isDue) {
            store->CurrentWatchSFreeDiamondsAvailable = RemoteParameters::Rewarded_Number_Diamonds;
            store->SetNextTimeForWatchAdsFreeDiamondsAvailable(Clock::Now().AddHours(24));
        } else {
            wait = RefillText("free_diamonds", left);
        }
        // During the wait the value and the watch button are hidden. On the tick that refills the
        // count, isDue is true and both come back.
        ui->t_FreeStoreDiamondsValue->SetEnabled(isDue);
        store->g_FreeWatchDiamondButton->SetActive(isDue);
        store->g_FreeDiamondButton->SetActive(false);
    }
    ui->t_NextFreeDiamonds->SetText(wait);
}

// Tells whether the wait for a world is on: it is still locked, but the element that leads to it is there.
bool UpdateLock(World world, bool isWithinReach, Node& lock, Node& teaser) {
    // A world that is locked and out of reach shows its lock; locked but within reach, it hides
    // lock and teaser and returns true; unlocked, it hides both and returns false. The teaser is
    // only ever switched off here, since PlaceTeaser has set its place at loading.
    const bool isUnlocked = Economy(world).IsUnlocked();
    lock.SetActive(!isUnlocked && !isWithinReach);
    if (isUnlocked || isWithinReach) teaser.SetActive(false);
    return isWithinReach && !isUnlocked;
}

void UpdateSunMultiplier(DataManager& data) {
    if (data.SunEnergyMultiplierTimer > 0) {
        // The tick that takes the timer from 1 to 0 still shows "0s" and keeps the multiplier. The
        // next one resets it to 1 and clears both labels.
        data.SunEnergyMultiplierTimer -= 1;
        data.t_SunMultiplier->SetText(Concat(ToInt(data.SunEnergyExtraMultiplier), "X"));
        data.t_SunMultiplierTimer->SetText(Concat(ToInt(data.SunEnergyMultiplierTimer), "s"));
    } else {
        data.SunEnergyExtraMultiplier = 1;
        data.SunEnergyMultiplierTimer = 0;
        data.t_SunMultiplier->SetText("");
        data.t_SunMultiplierTimer->SetText("");
    }
}

void ShowPrestige(DataManager& data) {
    const auto ui = UIManager::Instance();
    SetActiveIfPresent(ui->g_prestigeHUDButton, true);
    // The first call only marks prestige as unlocked and shows the factor with up to three
    // decimals. From the next tick on it has two, so 1.234x becomes 1.23x, and the prestige
    // screen's message is filled in as well.
    if (!data.IsPrestigeUnlocked) {
        data.IsPrestigeUnlocked = true;
        SetTextIfPresent(ui->t_PrestigeHUDText, NumberFormatter::Decimals(data.CurrentNewPrestige, "##.###") + "x");
        return;
    }
    const std::string factor = NumberFormatter::Decimals(data.CurrentNewPrestige, "##.##") + "x";
    SetTextIfPresent(ui->t_PrestigeHUDText, factor);
    SetTextIfPresent(ui->t_PrestigeScreenMessage,
                     Concat(GetText("prestige_screen_text_1"), " ", factor, " ", GetText("prestige_screen_text_2")));
}

}  // namespace

// Earth's tick, meant to run once a second, since the timers below count in steps of 1. The order
// matters: energy is produced before Update2x shortens the boost, so the last boosted second still
// pays, and element checks come after production and therefore see the new energy.
void GameManager::Operations() {
    DataManager& data = *DataManager::Instance();
    UpdateVideoButtons();
    // The label's text doubles as the state of the limited-time bonus: as long as it is not empty,
    // the dot is lit even with no spins left.
    g_BonusScreenDot->SetActive(SpinWheelManager::Instance()->CurrentSpinSheelsAvailable > 0 ||
                                !t_LimitedTimeBonusIcon->Text().empty());

    Produce();
    MissionManager::Instance()->Operate();
    Update2x();
    UIManager::Instance()->EnergyPerSec->SetText(ProductionText(true));
    // Cleared after production and its text, so extra energy added between two ticks is still
    // there when Produce runs.
    data.ExtraEnergy = 0;

    CountPlayTime();
    UpdateTutorial();
    // The flag is only raised here; DismissPopup lowers it again.
    if (OfferStarterPack()) isWorldPopupActive = true;
    RefillVideoSpins();
    RefillVideoGems();
    ShowHumanPopulation();
    UpdateFloatingRewards();
    CheckEnergies();

    if (data.IsMarsEnabled) UpdateMarsLock();
    LimitedOfferManager::Instance()->CalcualteOfferTime();
    if (data.IsWorld2Enabled) UpdateEarth2Lock();
    UpdateSunMultiplier(data);
    ShowPrestige(data);
    UIManager::Instance()->SetUI();
}

// Video readiness is asked once and shared by the buttons. Those for spins and diamonds also need
// a video left in their own allowance, which the refill functions restore.
void GameManager::UpdateVideoButtons() {
    const bool isReady = SorvikManager::Instance()->isRVAailable();
    OfflineEarnings::Instance()->b_WatchVideoOffline->interactable = isReady;
    TimeTravelManager::Instance()->b_WatchSeconds->interactable = isReady;

    const auto wheel = SpinWheelManager::Instance();
    wheel->b_Watch->interactable = isReady && wheel->CurrentWatchSpinSheelsAvailable > 0;
    const auto store = StoreManager::Instance();
    store->b_Watch->interactable = store->b_WatchNew->interactable =
        isReady && store->CurrentWatchSFreeDiamondsAvailable > 0;
}

void GameManager::UpdateTutorial() {
    // The tutorial stands still while the offline screen is open, so its hints do not appear over
    // it.
    if (OfflineEarnings::Instance()->IsOfflineOpen()) return;
    const auto tutorial = TutorialManager::Instance();
    if (!IsTutorialComplete) {
        TeachFirstPurchase();
        if (tutorial->IsFreeTimeWarpTutorialShown) IsTutorialComplete = true;
    }
    // This is tested afresh, not in an else branch, so the tick that completes the tutorial also
    // removes its message.
    if (IsTutorialComplete) tutorial->DisableMessage();
}

// Goes on only with the creation list scrolled to above 0.98, at most two waters owned, the next
// one available and the game screen in front. Any other state leaves the tutorial as it is.
void GameManager::TeachFirstPurchase() {
    const auto ui = UIManager::Instance();
    if (!IsCreationScreenOn || ui->CreationScreen->Child("Scroll View")->Get<ScrollView>()->VerticalPosition() <= 0.98f)
        return;
    const int water = Elements[kWater]->GetSavedElements();
    if (water > 2 || !Elements[kWater]->CheckElement() || ui->CurrentScreen != Screens::Game) return;

    if (water == 0) HintFirstPurchase();
    // If analytics is not ready yet, the flag stays unset and the next tick tries again, as long
    // as the count is still 2.
    if (water == 2 && AnalyticsManager::Instance()->IsGAInititalized) isTutorialEndEventSent = true;
}

void GameManager::HintFirstPurchase() {
    // The step is saved, so raising it from 0 to 1 makes this hint a single event, also across
    // sessions.
    Saved<int>& step = TutorialProgress::Get().CreateWater;
    if (step != 0) return;
    ++step;
    FirstPurchaseHinted();
}

void GameManager::ShowHumanPopulation() {
    constexpr float kPeoplePerUnit = 5'000'000;
    // Three humans, for example, are shown as a population of 15 million.
    const float people = static_cast<float>(Elements[kHumans]->GetSavedElements()) * kPeoplePerUnit;
    UIManager::Instance()->t_HumanPopulation->SetText(DataManager::GetString(people));
}

void GameManager::UpdateFloatingRewards() {
    if (!IsTutorialComplete) return;
    randomRewardTimer += 1;
    const auto rewards = RandomRewardManager::Instance();
    // While a reward is still moving the timer keeps growing and is not reset. Once the waiting
    // time has passed, the next reward therefore appears on the first tick after the old one
    // stops.
    if (rewards->IsMoving || randomRewardTimer < RemoteParameters::Random_Reward_Seconds) return;
    randomRewardTimer = 0;
    rewards->CreateRandomRewards();
}

// Each tick leads to one of three results: no wait and an empty countdown, a wait with time left,
// or a wait that has just ended and opens Mars. After that UpdateLock returns false, so the unlock
// and its popup happen once.
void GameManager::UpdateMarsLock() {
    std::optional<UnlockCountdown> countdown;
    bool hasRunOut = false;
    if (UpdateLock(World::Mars, Elements[kAI]->IsActivated(), *DataManager::Instance()->g_MarsLock, *g_MarsUIElement)) {
        // Asking for the time also starts the wait, which is why it happens only inside this
        // branch, when the AI element is active.
        const TimeSpan left = TimeToUnlockMars() - Clock::Now();
        hasRunOut = left <= TimeSpan();
        if (!hasRunOut) countdown.emplace(left);
    }
    if (hasRunOut) {
        Economy(World::Mars).Unlock();
        OpenPopup(GetText("unlocked_Mars"), GetText("unlocking_mars_message"));
    }
    // More than one world can belong to Mars, so each of them gets the countdown. An empty one is
    // passed on too, so that a stage learns that no wait is on.
    for (const Ref<WorldManager>& stage : All()) {
        if (!IsMars(stage->GetWorld())) continue;
        stage->ShowUnlockCountdown(countdown);
        if (hasRunOut) stage->CloseUnlockPopup();
    }
}

// Unlike Mars, the second Earth does not open by itself when its wait is over.
void GameManager::UpdateEarth2Lock() {
    std::optional<UnlockCountdown> countdown;
    if (UpdateLock(World::Earth2, Elements[kMicroOrganism]->IsActivated(), *DataManager::Instance()->g_Earth2Lock,
                   *g_Earth2UIElement)) {
        const TimeSpan left = TimeToUnlockWorld2() - Clock::Now();
        // Returning here skips the update below, so the second Earth is not sent an empty
        // countdown when its wait is over.
        if (left <= TimeSpan()) return;
        countdown.emplace(left);
    }
    // The second Earth may not be present, so the result is tested before use.
    if (const auto earth2 = Of(World::Earth2)) earth2->ShowUnlockCountdown(countdown);
}

}  // namespace game
