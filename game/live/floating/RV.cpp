/*
 * Swings a button in and out for as long as its timers run, each slide setting the timer for the
 * opposite one. A press forces the way out and then starts a video, whose reward extends the
 * double boost.
 */
#include "game/live/floating/RV.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/live/Rewards.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

void RV::Describe(TypeBuilder<RV>& type) {
    type.Field("pointLeftTra", &RV::pointLeftTra)
        .Field("pointRightTra", &RV::pointRightTra)
        .Field("btnComeInTime", &RV::btnComeInTime)
        .Field("BtnGoOutTime", &RV::BtnGoOutTime)
        .Method("StartCountdown", &RV::StartCountdown);
}

void RV::Slide(bool in) {
    Console::Log(in ? "BtnComeInIEnum............." : "BtnGoOutIEnum.............");
    Tween::CancelAll(GetNode());
    Tween::MoveLocalX(GetNode(), (in ? pointLeftTra : pointRightTra)->LocalPosition().x, 1).Ease(Easing::OutExpo);
    // A press can come while the timer of the last slide is still pending. Left alone, that timer
    // would turn the button round too early and start a second chain of slides.
    CancelAllInvokes();
    // The time counts from the start of the slide, so it includes the second that the slide takes.
    Invoke(in ? btnComeInTime : BtnGoOutTime, [this, in] { Slide(!in); });
}

void RV::StartCountdown() {
    Slide(false);
    Console::Log("RV Button");
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("Energy2XBoost", Buy2XTime);
}

void RV::Buy2XTime() {
    ExtendDoubleBoost(RemoteParameters::Reward_2XBoost_Duration);
}

}  // namespace game
