/*
 * Adds the gem popup to the shared mission code, with one amount for closing it and another for
 * watching a video. Both ways end in PayGems, which takes the popup's visibility as the sign that
 * a payment is still due, so each opening pays at most once.
 */
#include "game/live/missions/MissionManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/Rewards.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"

namespace game {

using namespace engine;

void MissionManager::Describe(TypeBuilder<MissionManager>& type) {
    type.Base<MissionManagerBase>()
        .Field("MissionProgressBarBGObj", &MissionManager::MissionProgressBarBGObj)
        .Field("MissionProgressBar", &MissionManager::MissionProgressBar)
        .Field("MissionProgressBarTxt", &MissionManager::MissionProgressBarTxt)
        .Field("MissionGemsRewardPopup", &MissionManager::MissionGemsRewardPopup)
        .Field("DiamondImgObj", &MissionManager::DiamondImgObj)
        .Field("GemsText", &MissionManager::GemsText)
        .Field("GemsRVText", &MissionManager::GemsRVText)
        .Field("GetGems", &MissionManager::GetGems)
        .Field("GetGems_RV", &MissionManager::GetGems_RV)
        .Method("CloseMissionGemsRewardPopup", &MissionManager::CloseMissionGemsRewardPopup)
        .Method("CloseWithRVMissionGemsRewardPopup", &MissionManager::CloseWithRVMissionGemsRewardPopup);
}

// The base version has its own saved flag to set up, so it must still be called. The amounts are
// written only here, and a later change to them wouldn't reach the labels.
void MissionManager::OnCreate() {
    MissionManagerBase::OnCreate();
    // The text by the progress bar is the prize in gems, not the number of claims.
    MissionProgressBarTxt->SetText(ToText(GetGems));
    GemsText->SetText(ToText(GetGems));
    GemsRVText->SetText(ToText(GetGems_RV));
}

void MissionManager::OpenMissionGemsRewardPopup() {
    MissionGemsRewardPopup->SetActive(true);
}

void MissionManager::CloseMissionGemsRewardPopup() {
    PayGems(GetGems);
}

void MissionManager::CloseWithRVMissionGemsRewardPopup() {
    SoundManager::Instance()->PlaySFX(0);
    // The amount is read when the video pays, not when it is asked for.
    WatchVideo("mission:rv:", [self = Ref(this)] { self->PayGems(self->GetGems_RV); });
}

void MissionManager::PayGems(int gems) {
    // A video can finish after the popup was closed for the plain amount. The popup is hidden by
    // then, and the second payment is dropped.
    if (!MissionGemsRewardPopup->Active()) return;
    GiveGems(gems, DiamondImgObj);
    MissionGemsRewardPopup->SetActive(false);
}

}  // namespace game
