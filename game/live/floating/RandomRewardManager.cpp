/*
 * Draws a reward, flies its node from right to left and pays for a tap, either at once or after a
 * video. CreateRandomRewards settles the kind, the number of gems and whether the reward can be
 * free, and Reward reads those same fields at the tap, so they describe the reward in flight until
 * the next draw. IsMoving bars a new draw until the flight has run out, even if the reward was
 * tapped and hidden long before. Landing, hiding and a draw that comes too early all set
 * GameManager's timer back to 0.
 */
#include "game/live/floating/RandomRewardManager.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/Rewards.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Entitlements.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/timetravel/TimeTravelManager.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFewestGems = 7, kMostGems = 10;
constexpr int kAlternatingDraws = 6;  // the draws below this are gems and time warps by turns
constexpr float kSide = 500;
constexpr float kLowest = 80, kHighest = 400;
constexpr float kFlightSeconds = 30;
constexpr float kWarpSeconds = RemoteParameters::Random_Reward_TimeTravel_Seconds;

}  // namespace

void RandomRewardManager::Describe(TypeBuilder<RandomRewardManager>& type) {
    type.Field("g_RandomRewards", &RandomRewardManager::g_RandomRewards)
        .Field("gemsText", &RandomRewardManager::gemsText)
        .Field("energyIcons", &RandomRewardManager::energyIcons)
        .Field("g_DiamondsPopUp", &RandomRewardManager::g_DiamondsPopUp)
        .Field("g_TimeTravelPopUp", &RandomRewardManager::g_TimeTravelPopUp)
        .Method("CreateRandomRewards", &RandomRewardManager::CreateRandomRewards)
        .Method("Reward", &RandomRewardManager::Reward)
        .Method("Watch", &RandomRewardManager::Watch)
        .Method("WatchVideoForTimeTravel", &RandomRewardManager::WatchVideoForTimeTravel)
        .Method("GetFreeDiamonds", &RandomRewardManager::GetFreeDiamonds)
        .Method("GetFreeTimeTravel", &RandomRewardManager::GetFreeTimeTravel);
}

void RandomRewardManager::UpdateEnergy() const {
    ShowActiveEnergy(energyIcons);
}

void RandomRewardManager::CreateRandomRewards() {
    // A call during a flight draws nothing and makes the wait start over, which protects the
    // fields that the tap still needs.
    if (IsMoving) {
        GameManager::Instance()->randomRewardTimer = 0;
        return;
    }
    // Range leaves out its upper end for whole numbers, so Count() - 1 keeps the last entry from
    // ever being drawn.
    const int draw = Random::Range(0, g_RandomRewards.Count() - 1);
    // Draws 0 to 5 turn into a kind by parity: 4 gives gems and 5 a time warp. A draw of 6 or more
    // is itself the index into the list.
    CurrentRandomRewards = draw < kAlternatingDraws ? draw % 2 : draw;
    // The + 1 lets 10 come up too, so the result is 7, 8, 9 or 10 gems.
    randomGemsNo = Random::Range(kFewestGems, kMostGems + 1);
    // Either 0 or 1 comes up, so about half of the rewards can be free. Whether the player is a
    // VIP is asked only at the tap.
    isFreeForSubscribers_ = Random::Range(0, 2) != 0;
    BringRandomRewards();
}

void RandomRewardManager::BringRandomRewards() {
    UpdateEnergy();
    gemsText->SetText(ToText(randomGemsNo));
    const Ref<Node> reward = g_RandomRewards[CurrentRandomRewards];
    // A reward that landed without a tap is still active at the far side, and is hidden here if
    // another kind follows it.
    for (const Ref<Node>& each : g_RandomRewards) each->SetActive(each == reward);

    IsMoving = true;
    // The two heights are drawn separately, so the path may climb, sink or stay nearly level.
    reward->SetLocalPosition({kSide, Random::Range(kLowest, kHighest), 0});
    Tween::MoveLocal(reward, {-kSide, Random::Range(kLowest, kHighest), 0}, kFlightSeconds)
        .OnComplete(this, &RandomRewardManager::Land);
}

void RandomRewardManager::Land() {
    IsMoving = false;
    GameManager::Instance()->randomRewardTimer = 0;
}

void RandomRewardManager::DisableReward() {
    for (const Ref<Node>& reward : g_RandomRewards) reward->SetActive(false);
    GameManager::Instance()->randomRewardTimer = 0;
}

void RandomRewardManager::Reward() {
    // Both must hold: a VIP still watches the video for a reward that was not drawn as free, and
    // so does everyone else for one that was.
    const bool isFree = isFreeForSubscribers_ && IsVip();
    if (CurrentRandomRewards == kGems) isFree ? GiveFreeGems(randomGemsNo) : Watch();
    if (CurrentRandomRewards == kTimeWarp) isFree ? WatchReward2() : WatchVideoForTimeTravel();
    // The reward goes whichever way the tap was answered, so one flight can be tapped only once.
    DisableReward();
}

void RandomRewardManager::Watch() {
    SoundManager::Instance()->PlaySFX(0);
    SetActiveIfPresent(g_DiamondsPopUp, false);
    // The next reward may be drawn before the video is closed.
    WatchVideo("Random_Reward_Free_Diamonds", [gems = randomGemsNo] { GiveFreeGems(gems); });
}

void RandomRewardManager::WatchVideoForTimeTravel() {
    SoundManager::Instance()->PlaySFX(0);
    // Unlike the gems, the warp needs no captured amount, because its length is a constant.
    WatchVideo("Random_Reward_Free_TimeWarp", WatchReward2);
}

void RandomRewardManager::WatchReward2() {
    GiveTimeWarp(kWarpSeconds);
}

void RandomRewardManager::GetFreeDiamonds() {
    SetActiveIfPresent(g_DiamondsPopUp, false);
    GiveFreeGems(1);
}

void RandomRewardManager::GetFreeTimeTravel() {
    SetActiveIfPresent(g_TimeTravelPopUp, false);
    // The popup and the payment use the same fifth of the warp's seconds, so the two have to be
    // changed together.
    const std::string energy = DataManager::GetString(TimeTravelManager::GetTimeWarpEnergy(kWarpSeconds / 5));
    GameManager::Instance()->OpenPopup(GetText("time_traveled"), GetText("time_travelled_energy", {energy}));
    GiveTimeWarp(kWarpSeconds / 5);
}

}  // namespace game
