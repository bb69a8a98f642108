#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/Delegate.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace Pendrel {

enum class OpsRewardType { Diamond, Currency, SpinWheel, AdTicket, BizCash, MoonStone, Coins, Tokens, Cards };

class OpsRewardTemplate final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<OpsRewardTemplate>& type);

    OpsRewardType type = OpsRewardType::Diamond;
    engine::Sprite sprite;
};

struct OpsReward {
    static void Describe(engine::TypeBuilder<OpsReward>& type);

    engine::Ref<OpsRewardTemplate> rewardTemplate;
    int rewardAmount = 0;
};

struct OpsRewardChest {
    static void Describe(engine::TypeBuilder<OpsRewardChest>& type);

    int requiredScore = 0;  // within its own stage
    engine::List<OpsReward> rewards;
};

// Splits a game's score into stages, and pays the chest at the end of each.
class ChestTrack : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChestTrack>& type);

    int ActiveRewardIndex() const { return _activeRewardIndex; }
    int StageScore() const { return stageScore_; }
    // None once every chest is granted.
    std::optional<OpsRewardChest> GetActiveReward() const { return ChestAt(_activeRewardIndex); }

    // Grants one chest at most; another that is due comes with the next change.
    void OnScoreChange(int score);
    // Adds what the chest holds to the player's balances.
    static void Credit(const OpsRewardChest& chest);
    void SetStageScore(int score);
    // For a continued game, whose chests so far have been paid already.
    void SkipReached(int score);
    void ResetProgress() { _activeRewardIndex = 0; }

    engine::Delegate<const OpsRewardChest&> OnRewardGrant;
    engine::Delegate<> OnProgressChange;

    engine::List<OpsRewardChest> _rewards;

protected:
    virtual std::optional<OpsRewardChest> ChestAt(int stage) const;

private:
    bool IsStageComplete() const;
    void NextStage(int score);

    int _activeRewardIndex = 0;
    int stageScore_ = 0;
};

// The grid merge's chests, which run out.
class OpsRewardManger final : public ChestTrack {};

// The planet merge's, which go on in ever longer stages.
class RewardManger_PM final : public ChestTrack {
public:
    static void Describe(engine::TypeBuilder<RewardManger_PM>& type);

private:
    std::optional<OpsRewardChest> ChestAt(int stage) const override;

    OpsRewardChest _lastRewardChest;
};

}  // namespace Pendrel
