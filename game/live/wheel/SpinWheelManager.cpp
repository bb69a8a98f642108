/*
 * Takes a press of one of three buttons through payment, turn and prize. Each button first asks
 * AcceptPress, then charges a spin, a video or gems, and ends in RotateWheel, which hides the
 * buttons and starts FortuneWheelManager. The landed sector's reward comes back through
 * RewardUser, which pays from the prize table and calls Init to show the buttons again. The two
 * saved counts are the shared state, and writing them is what redraws their labels.
 */
#include "game/live/wheel/SpinWheelManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/live/Rewards.h"
#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/wheel/FortuneWheelManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPauseAfterVideo = 1;

struct Prize {
    enum Kind { Boost, Diamonds, Spin, Warp } kind;
    float value;        // the factor, the count, or the seconds travelled
    float seconds = 0;  // of a boost
};

using Tuning = RemoteParameters;
// The position in this table is the index that RewardUser receives and the one LabelSectors uses
// for its labels, so reordering it means reordering the scene's sectors and labels too. The
// numbers in the tuning names do not count the free spin: 1 to 3 are entries 0 to 2, and 4 to 11
// are entries 4 to 11.
constexpr Prize kPrizes[] = {
    {Prize::Boost, Tuning::Spin_Reward_Energy_Value_1, Tuning::Spin_Reward_Energy_Seconds_1},
    {Prize::Diamonds, Tuning::Spin_Reward_Diamonds_Value_2},
    {Prize::Boost, Tuning::Spin_Reward_Energy_Value_3, Tuning::Spin_Reward_Energy_Seconds_3},
    {Prize::Spin, 1},
    {Prize::Diamonds, Tuning::Spin_Reward_Diamonds_Value_4},
    {Prize::Boost, Tuning::Spin_Reward_Energy_Value_5, Tuning::Spin_Reward_Energy_Seconds_5},
    {Prize::Warp, Tuning::Spin_Reward_TimeWarp_Value_6},
    {Prize::Diamonds, Tuning::Spin_Reward_Diamonds_Value_7},
    {Prize::Boost, Tuning::Spin_Reward_Energy_Value_8, Tuning::Spin_Reward_Energy_Seconds_8},
    {Prize::Warp, Tuning::Spin_Reward_TimeWarp_Value_9},
    {Prize::Diamonds, Tuning::Spin_Reward_Diamonds_Value_10},
    {Prize::Warp, Tuning::Spin_Reward_TimeWarp_Value_11},
};

void Announce(const std::string& message) {
    GameManager::Instance()->OpenPopup(GetText("new_text_251"), message);
}

// The caller refreshes the screen afterwards. A warp is the one prize that opens no popup from
// here.
void Pay(const Prize& prize) {
    switch (prize.kind) {
        case Prize::Boost:
            MultiplyBoost(prize.value, prize.seconds);
            return Announce(" " + GetText("wheel_boost_won", {ToText(prize.value), ToText(prize.seconds)}));
        case Prize::Diamonds:
            GiveGems(ToInt(prize.value));
            return Announce(GetText("you_have_got_diamonds", {ToText(prize.value)}));
        case Prize::Spin:
            // Adding through the saved count also redraws the labels by ShowSpins. A player who
            // spent the last spin goes from 1 to 0 and, landing here, back to 1.
            SpinWheelManager::Instance()->CurrentSpinSheelsAvailable += ToInt(prize.value);
            return Announce(GetText("you_have_got_spins", {ToText(prize.value)}));
        case Prize::Warp: return GiveTimeWarp(prize.value);
    }
}

}  // namespace

void SpinWheelManager::Describe(TypeBuilder<SpinWheelManager>& type) {
    type.Field("Spin_Wheel", &SpinWheelManager::Spin_Wheel)
        .Field("Spin_Wheel_World1", &SpinWheelManager::Spin_Wheel_World1)
        .Field("Spin_Wheel_World2", &SpinWheelManager::Spin_Wheel_World2)
        .Field("Spin_Wheel_Mars", &SpinWheelManager::Spin_Wheel_Mars)
        .Field("Spin_Wheel_Mars2", &SpinWheelManager::Spin_Wheel_Mars2)
        .Field("valueLabels", &SpinWheelManager::valueLabels)
        .Field("secondsLabels", &SpinWheelManager::secondsLabels)
        .Field("t_DiamondCost", &SpinWheelManager::t_DiamondCost)
        .Field("t_SpinsAvailable", &SpinWheelManager::t_SpinsAvailable)
        .Field("t_SpinsAvailableHUD", &SpinWheelManager::t_SpinsAvailableHUD)
        .Field("t_WatchSpinsAvailable", &SpinWheelManager::t_WatchSpinsAvailable)
        .Field("t_NextSpinsIn", &SpinWheelManager::t_NextSpinsIn)
        .Field("g_SpinAvail", &SpinWheelManager::g_SpinAvail)
        .Field("g_BottomButtons", &SpinWheelManager::g_BottomButtons)
        .Field("g_SpinsAvailableHUD", &SpinWheelManager::g_SpinsAvailableHUD)
        .Field("b_Watch", &SpinWheelManager::b_Watch)
        .Method("SpinWithSpinsAvailable", &SpinWheelManager::SpinWithSpinsAvailable)
        .Method("SpinWithWatchAvailable", &SpinWheelManager::SpinWithWatchAvailable)
        .Method("SpinWithDiamonds", &SpinWheelManager::SpinWithDiamonds);
}

void SpinWheelManager::OnStart() {
    Update_Spin_Wheel_Image();
    // Writing the stored count back looks idle, but it runs ShowSpins, so the HUD shows the count
    // before the wheel's screen has ever been opened.
    CurrentSpinSheelsAvailable = CurrentSpinSheelsAvailable.Get();
}

// Passed to the saved field as a plain function, hence static, and it reaches the labels through
// Instance. It hands the count back unchanged, so showing a value does not alter it.
int SpinWheelManager::ShowSpins(int count) {
    const auto ui = UIManager::Instance();
    ui->spinNoTxt->SetText(ToText(count));
    ui->spinNoIcon->SetActive(count != 0);

    const auto wheel = Instance();
    wheel->t_SpinsAvailable->SetText(GetText("spins_count", {ToText(count)}));
    wheel->t_SpinsAvailableHUD->SetText(ToText(count));
    wheel->g_SpinsAvailableHUD->SetActive(count > 0);
    return count;
}

int SpinWheelManager::ShowVideoSpins(int count) {
    Instance()->t_WatchSpinsAvailable->SetText(ToText(count));
    return count;
}

DateTime SpinWheelManager::NextTimeForWatchAdsAvailable() {
    return ReadOrStart(nextRefill_, Clock::Now().AddHours(24));
}

// May run while the wheel still turns, if the screen is closed and opened again. The buttons then
// reappear early, and AcceptPress is what keeps them from starting a second spin.
void SpinWheelManager::Init() {
    Update_Spin_Wheel_Image();
    CurrentSpinSheelsAvailable = CurrentSpinSheelsAvailable.Get();
    CurrentWatchSpinSheelsAvailable = CurrentWatchSpinSheelsAvailable.Get();
    t_DiamondCost->SetText(DataManager::GetString(Tuning::SpinWheel_Diamond_Cost));
    UpdateFreeSpinWheel();
    g_BottomButtons->SetActive(true);
    LabelSectors();
}

void SpinWheelManager::UpdateFreeSpinWheel() {
    g_SpinAvail->SetActive(CurrentSpinSheelsAvailable > 0);
}

void SpinWheelManager::Update_Spin_Wheel_Image() {
    // The pictures are matched to worlds by position, and this order differs from the order in
    // which the fields are declared.
    const PerWorld<Sprite> pictures{{Spin_Wheel_World1, Spin_Wheel_Mars, Spin_Wheel_World2, Spin_Wheel_Mars2}};
    Spin_Wheel->sprite = pictures[ActiveWorld()];
}

void SpinWheelManager::LabelSectors() const {
    for (int i = 0; i < std::ssize(kPrizes); ++i) {
        const bool isBoost = kPrizes[i].kind == Prize::Boost;
        valueLabels[i]->SetText(Concat(kPrizes[i].value, isBoost ? "x" : ""));
        // Only boosts have a duration, so secondsLabels is read at 0, 2, 5 and 8 alone, while
        // valueLabels needs an entry for each of the 12 prizes.
        if (isBoost) secondsLabels[i]->SetText(Concat(kPrizes[i].seconds, " ", GetText("new_text_6")));
    }
}

// The sound plays even for a press that is refused. The check for a pending RotateWheel covers the
// second after a video, when the wheel is not turning yet and the buttons are still visible.
bool SpinWheelManager::AcceptPress() const {
    SoundManager::Instance()->PlaySFX(SFXSounds::Button);
    return !IsInvoking(&SpinWheelManager::RotateWheel) && !FortuneWheelManager::Instance()->IsTurning();
}

void SpinWheelManager::SpinWithSpinsAvailable() {
    if (!AcceptPress() || CurrentSpinSheelsAvailable <= 0) return;
    CurrentSpinSheelsAvailable -= 1;
    RotateWheel();
}

// A video spin is spent as it is asked for; a skip spends none.
void SpinWheelManager::SpinWithWatchAvailable() {
    if (!AcceptPress()) return;
    // With the removal of ads in force the count is not consulted, so this button works even at 0
    // video spins.
    if (!NoAdsForeverManager::Instance()->IsNoAdsForeverIAP) {
        if (CurrentWatchSpinSheelsAvailable <= 0) return;
        CurrentWatchSpinSheelsAvailable -= 1;
    }
    WatchVideo("SpinWheel", [this] { WathedAndRotate(); });
}

void SpinWheelManager::SpinWithDiamonds() {
    // The order of the tests matters: a press that is refused never reaches TrySpend, so it costs
    // no gems.
    if (AcceptPress() && Gems::TrySpend(Tuning::SpinWheel_Diamond_Cost)) RotateWheel();
}

void SpinWheelManager::WathedAndRotate() {
    Invoke(kPauseAfterVideo, &SpinWheelManager::RotateWheel);
}

void SpinWheelManager::RotateWheel() {
    // The marker stays hidden during the turn, and the wheel's arrival restores it through
    // UpdateFreeSpinWheel if spins are left.
    g_SpinAvail->SetActive(false);
    g_BottomButtons->SetActive(false);
    FortuneWheelManager::Instance()->TurnWheel();
}

void SpinWheelManager::RewardUser(int index) {
    // An index outside the table pays nothing, but Init still runs and brings the buttons back.
    // Paying comes first so that Init shows the new counts.
    if (index >= 0 && index < std::ssize(kPrizes)) Pay(kPrizes[index]);
    Init();
    GameManager::Instance()->lastEvent = LastEvent::SpinWheel;
}

}  // namespace game
