/*
 * Shows the progress towards the next chest and plays the opening of a granted one. The progress
 * display listens to the chest track between its Open and Close. The overlay pauses the game and
 * runs a timed routine: it grows in, opens the chest, sends a flying copy of each reward to its
 * place in a row, and shows the buttons last. The chest is held twice, once for the running show
 * and once for the video that pays it again.
 */
#include "game/minigames/common/rewards/ChestViews.h"
#include "game/presentation/text/LocalizationManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/MiniGame.h"
#include "game/minigames/common/panels/GamePanelBase.h"

namespace Pendrel {

using namespace engine;

void RewardFrame::Describe(TypeBuilder<RewardFrame>& type) {
    type.Field("_rewardAmount_Label", &RewardFrame::_rewardAmount_Label)
        .Field("_reward_Img", &RewardFrame::_reward_Img);
}

void RewardFrame::SetData(const OpsReward& reward) {
    _rewardAmount_Label->SetText(ToText(reward.rewardAmount));
    _reward_Img->sprite = reward.rewardTemplate->sprite;
}

void RewardFrame::Show() {
    GetNode()->Get<CanvasGroup>()->alpha = 1;
}

void RewardFrame::Hide() {
    GetNode()->Get<CanvasGroup>()->alpha = 0;
}

void RewardWidgets::Describe(TypeBuilder<RewardWidgets>& type) {
    type.Field("_stage_Label", &RewardWidgets::_stage_Label)
        .Field("_score_Label", &RewardWidgets::_score_Label)
        .Field("_fill_Img", &RewardWidgets::_fill_Img);
}

void RewardWidgets::Open() {
    // The delegate reports only later changes, so the first values are drawn here.
    OnProgressChange();
    MiniGame::Instance()->Chests().OnProgressChange.Add(this, &RewardWidgets::OnProgressChange);
}

void RewardWidgets::Close() {
    MiniGame::Instance()->Chests().OnProgressChange.RemoveAll(this);
}

void RewardWidgets::OnProgressChange() {
    const ChestTrack& chests = MiniGame::Instance()->Chests();
    const auto chest = chests.GetActiveReward();
    // Once no chest is left, the last one's requirement serves as both score and target, so the
    // bar stays full, for example at 300/300. The stage label then stops adding one: after three
    // of three chests the index is 3, and the label still gets 3.
    const int target = (chest ? *chest : chests._rewards.back()).requiredScore;
    const int score = chest ? chests.StageScore() : target;
    _stage_Label->SetText(game::GetText("chest_stage", {ToText(chests.ActiveRewardIndex() + (chest ? 1 : 0))}));
    _score_Label->SetText(Format("{0}/{1}", score, target));
    _fill_Img->fillAmount = Clamp01(static_cast<float>(score) / static_cast<float>(target));
}

void RewardClaimSubPanel::Describe(TypeBuilder<RewardClaimSubPanel>& type) {
    type.Field("_close_Btn", &RewardClaimSubPanel::_close_Btn)
        .Field("_reward_Btn", &RewardClaimSubPanel::_reward_Btn)
        .Field("_glow", &RewardClaimSubPanel::_glow)
        .Field("_layoutParent", &RewardClaimSubPanel::_layoutParent)
        .Field("_chest", &RewardClaimSubPanel::_chest)
        .Field("_rewardFrame", &RewardClaimSubPanel::_rewardFrame)
        .Field("startScale", &RewardClaimSubPanel::startScale)
        .Field("moveAnimationSpeed", &RewardClaimSubPanel::moveAnimationSpeed)
        .Field("animationStartDely", &RewardClaimSubPanel::animationStartDely)
        .Field("delayBetweenTwoItems", &RewardClaimSubPanel::delayBetweenTwoItems)
        .Method("Close", &RewardClaimSubPanel::Close)
        .Method("OnRewardBtn", &RewardClaimSubPanel::OnRewardBtn);
}

void RewardClaimSubPanel::Open(const OpsRewardChest& chest) {
    MiniGame::Instance()->ChangeStateTo(GameState::Pause);
    // A show still running from an earlier chest would otherwise go on with the new chest's data.
    StopAllRoutines();
    _layoutParent->DestroyChildren();
    for (const Ref<Node>& node : {_close_Btn, _reward_Btn, _chest->GetNode(), _glow}) node->SetActive(false);
    GetNode()->SetActive(true);
    // Set only after the node is switched on, because OnEnable takes a presented chest for an
    // interrupted show and would jump to its end.
    presented_ = claimed_ = chest;
    StartRoutine(Present());
}

void RewardClaimSubPanel::Close() {
    GetNode()->SetActive(false);
    GetNode()->FindInParents<GamePanelBase>()->OnClaimClosed();
}

void RewardClaimSubPanel::OnRewardBtn() {
    OpsAdManager::Instance()->ShowRewardedAd(
        [this] {
            // Pays from claimed_, since ShowButtons has already cleared presented_ by the time the
            // button can be seen.
            ChestTrack::Credit(claimed_);
            // The overlay may have been closed while the video ran. The chest is paid all the
            // same, but the game panel is not told of the closing twice.
            if (GetNode()->Active()) Close();
        },
        {}, "");
}

void RewardClaimSubPanel::OnEnable() {
    // An empty presented_ means that the show has reached its end or has not begun. Otherwise the
    // chest, the whole row and the buttons appear at once; the frames need no Show, because only
    // SpawnItem hides them.
    if (!presented_) return;
    OpenChest();
    LayOutRow();
    ShowButtons();
}

void RewardClaimSubPanel::ShowButtons() {
    _close_Btn->SetActive(true);
    _reward_Btn->SetActive(true);
    presented_.reset();
}

Routine RewardClaimSubPanel::Present() {
    GetNode()->SetLocalScale(Vec3(0.5f));
    Tween::Scale(GetNode(), 1, 0.5f);
    // Half a second for the growth started above, and 0.3 seconds of rest before the chest opens.
    co_await Seconds(0.5f + 0.3f);
    OpenChest();
    co_await Seconds(animationStartDely);
    co_await SpawnItem();
    co_await Seconds(0.3f);
    ShowButtons();
}

void RewardClaimSubPanel::OpenChest() {
    _chest->GetNode()->SetActive(true);
    _chest->Play();
    _glow->SetActive(true);
    _glow->SetLocalScale(Vec3(0.1f));
    Tween::Scale(_glow, 1, 0.5f);
}

List<Ref<RewardFrame>> RewardClaimSubPanel::LayOutRow() {
    // Switched off before they are destroyed, so that the old frames take no room in the rebuilt
    // row even if they still exist by then.
    for (const Ref<Node>& old : _layoutParent->Children()) old->SetActive(false);
    _layoutParent->DestroyChildren();
    List<Ref<RewardFrame>> frames;
    for (const OpsReward& reward : presented_->rewards) {
        frames.push_back(Instantiate(_rewardFrame, _layoutParent)->Get<RewardFrame>());
        frames.back()->SetData(reward);
    }
    // The flights aim at the frames' positions, which must therefore be final now and not after a
    // later layout pass.
    Layout::ForceRebuild(_layoutParent);
    return frames;
}

Routine RewardClaimSubPanel::SpawnItem() {
    const auto frames = LayOutRow();
    for (const auto& frame : frames) frame->Hide();
    // The flights overlap. With the default times and three rewards they start at 0, 0.3 and 0.6
    // seconds and take 0.5 each, so the last lands at 1.1. This routine ends at 0.9, and the 0.3
    // seconds that Present adds bring the buttons at 1.2, after the last landing.
    for (int i = 0; i < frames.Count(); ++i) {
        Fly(presented_->rewards[i], frames[i]);
        co_await Seconds(delayBetweenTwoItems);
    }
}

void RewardClaimSubPanel::Fly(const OpsReward& reward, Ref<RewardFrame> place) {
    const Ref<Node> flyer = Instantiate(_rewardFrame, GetNode());
    flyer->Get<RewardFrame>()->SetData(reward);
    flyer->SetPosition(_chest->GetNode()->Position());
    flyer->SetLocalScale(Vec3(startScale));
    // Despite its name, moveAnimationSpeed is used as a duration in seconds, so a larger value
    // makes the flight slower.
    Tween::Scale(flyer, 1, moveAnimationSpeed);
    Tween::Move(flyer, place->GetNode()->Position(), moveAnimationSpeed).Ease(Easing::OutExpo).OnComplete([=] {
        // The row may have been rebuilt during the flight and this frame destroyed with it. The
        // flying copy is removed either way.
        if (place) place->Show();
        flyer->Destroy();
    });
}

}  // namespace Pendrel
