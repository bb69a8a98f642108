/*
 * Runs a small panel that one button opens and another closes. Its video button shows a rewarded
 * video, and the reward is handed to TimeTravelManager as a request for item 0, so this component
 * pays out no energy itself.
 */
#include "game/state/timetravel/TimeWrapLogic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/state/timetravel/TimeTravelManager.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

void TimeWrapLogic::Describe(TypeBuilder<TimeWrapLogic>& type) {
    type.Field("timeWrapButton", &TimeWrapLogic::timeWrapButton)
        .Field("closeButton", &TimeWrapLogic::closeButton)
        .Field("timeWrapScreen", &TimeWrapLogic::timeWrapScreen)
        .Field("videoPlacement", &TimeWrapLogic::videoPlacement)
        .Method("OnWatchAdBtn", &TimeWrapLogic::OnWatchAdBtn);
}

// The open and close buttons are wired here if the scene has them; the video button's handler is
// exposed by name in Describe instead.
void TimeWrapLogic::OnCreate() {
    if (timeWrapButton) timeWrapButton->onClick.Add(this, &TimeWrapLogic::OnClickTimeWrapButton);
    if (closeButton) closeButton->onClick.Add(this, &TimeWrapLogic::OnClickClose);
}

void TimeWrapLogic::OnClickTimeWrapButton() {
    SetActiveIfPresent(timeWrapScreen, true);
}

void TimeWrapLogic::OnClickClose() {
    SetActiveIfPresent(timeWrapScreen, false);
}

// Always a video, also for a player who may skip them.
void TimeWrapLogic::OnWatchAdBtn() {
    SoundManager::Instance()->PlaySFX(0);
    ShowVideo(videoPlacement, &OnAdRewarded);
}

// Static, so the callback needs no pointer to this component. ButItem still asks the player first,
// and BuyOkay charges the item's price on a yes.
void TimeWrapLogic::OnAdRewarded() {
    TimeTravelManager::Instance()->ButItem(0);
}

}  // namespace game
