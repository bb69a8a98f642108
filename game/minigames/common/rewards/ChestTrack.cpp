/*
 * Turns a game's total score into progress within a stage and pays the chest at the stage's end.
 * Each score change works out the stage score again from the total; once it meets the active
 * chest's requirement, the chest is credited, the index moves on, and listeners hear of the grant
 * and then of the progress. The planet merge's track differs only in how it looks up a chest,
 * which is how it goes on past the end of its list.
 */
#include "game/minigames/common/rewards/ChestTrack.h"

#include "engine/core/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/live/wheel/SpinWheelManager.h"
#include "game/state/Gems.h"

namespace Pendrel {

using namespace engine;

namespace {

void CreditOne(const OpsReward& reward) {
    switch (reward.rewardTemplate->type) {
        case OpsRewardType::Diamond: game::Gems::Add(reward.rewardAmount); break;
        case OpsRewardType::SpinWheel:
            game::SpinWheelManager::Instance()->CurrentSpinSheelsAvailable += reward.rewardAmount;
            break;
        default: Console::Error("A chest holds a reward for which the game has no balance.");
    }
}

}  // namespace

void OpsRewardTemplate::Describe(TypeBuilder<OpsRewardTemplate>& type) {
    type.Field("type", &OpsRewardTemplate::type).Field("sprite", &OpsRewardTemplate::sprite);
}

void OpsReward::Describe(TypeBuilder<OpsReward>& type) {
    type.Field("template", &OpsReward::rewardTemplate).Field("rewardAmount", &OpsReward::rewardAmount);
}

void OpsRewardChest::Describe(TypeBuilder<OpsRewardChest>& type) {
    type.Field("requiredScore", &OpsRewardChest::requiredScore).Field("rewards", &OpsRewardChest::rewards);
}

void ChestTrack::Describe(TypeBuilder<ChestTrack>& type) {
    type.Field("_rewards", &ChestTrack::_rewards);
}

void ChestTrack::OnScoreChange(int score) {
    if (!GetActiveReward()) return;
    SetStageScore(score);
    if (IsStageComplete()) {
        // A copy, because NextStage moves the active index on before the listeners are handed this
        // chest.
        const OpsRewardChest chest = *GetActiveReward();
        Credit(chest);
        NextStage(score);
        OnRewardGrant(chest);
    }
    OnProgressChange();
}

void ChestTrack::Credit(const OpsRewardChest& chest) {
    for (const OpsReward& reward : chest.rewards) CreditOne(reward);
}

void ChestTrack::SetStageScore(int score) {
    stageScore_ = score;
    // Finished stages are taken off the total: with requirements of 100 and 200 and a total of
    // 350, the third stage stands at 350 - 100 - 200 = 50. The virtual lookup makes this work for
    // stages beyond the list too.
    for (int stage = 0; stage < _activeRewardIndex; ++stage) stageScore_ -= ChestAt(stage)->requiredScore;
}

void ChestTrack::SkipReached(int score) {
    // Goes through NextStage alone, so nothing is credited and no listener is called.
    SetStageScore(score);
    while (IsStageComplete()) NextStage(score);
}

std::optional<OpsRewardChest> ChestTrack::ChestAt(int stage) const {
    if (!_rewards.Has(stage)) return std::nullopt;
    return _rewards[stage];
}

bool ChestTrack::IsStageComplete() const {
    const auto chest = GetActiveReward();
    return chest && stageScore_ >= chest->requiredScore;
}

void ChestTrack::NextStage(int score) {
    ++_activeRewardIndex;
    SetStageScore(score);
}

void RewardManger_PM::Describe(TypeBuilder<RewardManger_PM>& type) {
    type.Base<ChestTrack>().Field("_lastRewardChest", &RewardManger_PM::_lastRewardChest);
}

std::optional<OpsRewardChest> RewardManger_PM::ChestAt(int stage) const {
    constexpr int kGrowth = 5000;
    if (_rewards.Has(stage)) return _rewards[stage];
    const int last = _rewards.Count() - 1;
    // Each stage past the list asks for 5000 more than the one before: if the last listed chest,
    // at index 4, requires 10000, index 6 requires 10000 + 5000 * 2 = 20000. The list must hold at
    // least one chest to count from.
    return OpsRewardChest{_rewards[last].requiredScore + kGrowth * (stage - last), _lastRewardChest.rewards};
}

}  // namespace Pendrel
