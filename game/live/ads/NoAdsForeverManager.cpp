/*
 * Puts a cooldown between uses of an action. CheckTimeNCallAction either runs the success callback
 * and starts the cooldown, or runs the failure callback and floats a message with the time left.
 * The seconds left are in timer_, which UpdateLiveOpsTime lowers once a second until EndCooldown
 * makes the action ready again. OnPause stores the time of leaving, and ResumeCooldown takes the
 * time away off the timer.
 */
#include "game/live/ads/NoAdsForeverManager.h"

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DVR.h"

using namespace engine;

namespace game {
namespace {

// The time of last play is stored as its ticks, with the top two bits 01 to mark it as UTC.
constexpr std::int64_t kUtcMarker = std::int64_t{1} << 62;

constexpr float kMessageSeconds = 1;
constexpr float kMessageRise = 150;

float FullCooldown() {
    return static_cast<float>(*DVR::NOADSFOREVER_TIME);
}

std::string MinutesAndSeconds(float seconds) {
    const int whole = ToInt(seconds);
    // 125 seconds give 125 / 60 % 60 = 2 and 125 % 60 = 5, shown as 02:05.
    return Format("{0:00}:{1:00}", whole / 60 % 60, whole % 60);
}

}  // namespace

void NoAdsForeverManager::Describe(TypeBuilder<NoAdsForeverManager>& type) {
    type.Field("NoAdsForeverTimerObj", &NoAdsForeverManager::NoAdsForeverTimerObj)
        .Field("RemoveAllTypesOfADSTimerBGObj", &NoAdsForeverManager::RemoveAllTypesOfADSTimerBGObj)
        .Field("TimerImg", &NoAdsForeverManager::TimerImg)
        .Field("RemoveAllTypesOfADSTimerTxt", &NoAdsForeverManager::RemoveAllTypesOfADSTimerTxt);
}

float NoAdsForeverManager::NoAdsForeverTimer() const {
    // With no stored value, the whole cooldown counts as still to come.
    return timer_.GetOr(FullCooldown());
}

void NoAdsForeverManager::CheckTimeNCallAction(const std::function<void()>& Onsucess,
                                               const std::function<void()>& OnFail) {
    if (IsNoAdsForeverTime) {
        // The cooldown starts before the callback, so a callback that asks again already meets it.
        StartTime();
        if (Onsucess) Onsucess();
    } else {
        if (OnFail) OnFail();
        NoAdsForeverTimerTxtAnim();
    }
}

void NoAdsForeverManager::ResumeCooldown() {
    // Drops a pending tick first, so that resuming doesn't count down twice. The timer display
    // stays hidden unless a cooldown is still running.
    CancelInvoke(&NoAdsForeverManager::UpdateLiveOpsTime);
    RemoveAllTypesOfADSTimerBGObj->SetActive(false);
    if (!IsNoAdsForeverIAP) return;
    // With 300 seconds left and 120 away, 180 remain. A result of 0 or less ends the cooldown, and
    // EndCooldown sets the timer to exactly 0.
    timer_ = NoAdsForeverTimer() - static_cast<float>(SecondsSinceLastPlay());
    if (timer_ > 0) {
        UpdateLiveOpsTime();
    } else {
        EndCooldown();
    }
}

void NoAdsForeverManager::StartTime() {
    timer_ = FullCooldown();
    IsNoAdsForeverTime = false;
    UpdateLiveOpsTime();
}

void NoAdsForeverManager::UpdateLiveOpsTime() {
    // Callers other than the tick come here too, so the pending tick is cancelled before the next
    // is set; otherwise each such call would add another countdown.
    CancelInvoke(&NoAdsForeverManager::UpdateLiveOpsTime);
    Invoke(1, &NoAdsForeverManager::UpdateLiveOpsTime);
    const float left = NoAdsForeverTimer();
    formattedTime = MinutesAndSeconds(left);
    // The next tick is already set at this point, so the ticks go on until the tutorial step is
    // reached, but the timer stands still and its display is not updated.
    if (!TutorialProgress::kWorldArrows.IsReached()) return;

    RemoveAllTypesOfADSTimerTxt->SetText(formattedTime);
    // The floor of 1 avoids a division by zero if the configured cooldown is 0.
    TimerImg->fillAmount = left / std::max(FullCooldown(), 1.f);
    if (left > 0) {
        // The label shows the value before this step: at 180 it reads 03:00 and 179 is stored.
        timer_ = left - 1;
        RemoveAllTypesOfADSTimerBGObj->SetActive(true);
    } else {
        EndCooldown();
    }
}

void NoAdsForeverManager::EndCooldown() {
    // Needed even when called from the tick, which has set its successor before it finds that the
    // time is up.
    CancelInvoke(&NoAdsForeverManager::UpdateLiveOpsTime);
    timer_ = 0;
    IsNoAdsForeverTime = true;
    RemoveAllTypesOfADSTimerBGObj->SetActive(false);
}

void NoAdsForeverManager::NoAdsForeverTimerTxtAnim() {
    // Works on a copy, because the message is destroyed after its animation and the template has
    // to remain for the next one.
    const Ref<Node> message = Instantiate(NoAdsForeverTimerObj, NoAdsForeverTimerObj->Parent());
    message->SetActive(true);
    const Ref<Label> text = message->Child(0)->Get<Label>();
    text->SetText(GetText("no_ads_cooldown", {formattedTime}));

    Tween::Fade(text, 0, kMessageSeconds).Ease(Easing::InExpo);
    Tween::Fade(message->Get<Image>(), 0, kMessageSeconds).Ease(Easing::InExpo);
    // The move lasts as long as the two fades, so its completion can destroy the message without
    // cutting them short.
    Tween::MoveLocalY(message, message->LocalPosition().y + kMessageRise, kMessageSeconds)
        .Ease(Easing::OutExpo)
        .OnComplete([message] { message->Destroy(); });
}

void NoAdsForeverManager::OnPause(bool paused) {
    // The time away matters only while a cooldown runs, so nothing is stored when the action is
    // ready.
    if (paused && IsNoAdsForeverIAP && !IsNoAdsForeverTime) SaveTime();
}

void NoAdsForeverManager::SaveTime() {
    lastPlayTime_ = ToText(Clock::UtcNow().Ticks() | kUtcMarker);
    Prefs::Save();
}

// Nothing for a missing or unreadable time, or for one in the future.
int NoAdsForeverManager::SecondsSinceLastPlay() const {
    const auto stored = TryParseLong(lastPlayTime_.Get());
    if (!stored) return 0;
    // kUtcMarker - 1 has bits 0 to 61 set, so the mask removes the top two bits and leaves the
    // plain ticks. Without it the difference would be off by the marker.
    const TimeSpan away = TimeSpan::FromTicks(Clock::UtcNow().Ticks() - (*stored & (kUtcMarker - 1)));
    return std::max(0, ToInt(away.TotalSeconds()));
}

}  // namespace game
