#pragma once

#include "engine/assets/Template.h"
#include "engine/tween/ClipPlayer.h"
#include "game/minigames/common/rewards/ChestTrack.h"

namespace Pendrel {

// One reward's picture and amount.
class RewardFrame final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RewardFrame>& type);

    void SetData(const OpsReward& reward);
    // A hidden frame keeps its place in the row.
    void Show();
    void Hide();

private:
    engine::Ref<engine::Label> _rewardAmount_Label;
    engine::Ref<engine::Image> _reward_Img;
};

// The stage and the way to its chest.
class RewardWidgets final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RewardWidgets>& type);

    void Open();
    void Close();

private:
    void OnProgressChange();

    engine::Ref<engine::Label> _stage_Label, _score_Label;
    engine::Ref<engine::Image> _fill_Img;
};

// The overlay in which a granted chest opens and its rewards fly into a row. Play is paused meanwhile. A video pays
// the chest once more.
class RewardClaimSubPanel final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RewardClaimSubPanel>& type);

    void Open(const OpsRewardChest& chest);
    void Close();
    void OnRewardBtn();

private:
    // Another panel may interrupt the show, which is then skipped to its end.
    void OnEnable() override;
    engine::Routine Present();
    engine::Routine SpawnItem();
    void ShowButtons();
    void OpenChest();
    engine::List<engine::Ref<RewardFrame>> LayOutRow();
    void Fly(const OpsReward& reward, engine::Ref<RewardFrame> place);

    engine::Ref<engine::Node> _close_Btn, _reward_Btn, _glow, _layoutParent;
    engine::Ref<engine::ClipPlayer> _chest;
    engine::Template _rewardFrame;
    float startScale = 0.2f, moveAnimationSpeed = 0.5f, animationStartDely = 0.6f, delayBetweenTwoItems = 0.3f;
    std::optional<OpsRewardChest> presented_;  // while the show runs
    OpsRewardChest claimed_;
};

}  // namespace Pendrel
