/*
 * Runs a repeating cycle on timers: wait for the configured interval, wait until an interstitial
 * is available, slide the bar in, count down, ask for the ad, slide the bar out and start the
 * interval again. There is no loop and no per-frame update. One stage starts the next through a
 * delayed call or the end of a tween, so a stage that hands nothing on stops the cycle.
 */
#include "game/live/floating/CoffeeBreak.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/ads/SorvikManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DVR.h"

namespace game {

using namespace engine;

namespace {

// Time for the remote interval to arrive.
constexpr float kStartDelay = 3;
constexpr int kWarningSeconds = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLingerSeconds = 0.5f;

// Earlier tweens of the bar are cancelled first, so that two slides never pull it at once. Only x
// comes from the point, which lets the bar keep its own height.
Tween Slide(const Ref<Node>& bar, const Ref<Node>& point) {
    Tween::CancelAll(bar);
    return Tween::MoveLocalX(bar, point->LocalPosition().x, kSlideSeconds).Ease(Easing::OutExpo);
}

}  // namespace

void CoffeeBreak::Describe(TypeBuilder<CoffeeBreak>& type) {
    type.Field("waitTimerText", &CoffeeBreak::waitTimerText)
        .Field("pointLeftTra", &CoffeeBreak::pointLeftTra)
        .Field("pointRightTra", &CoffeeBreak::pointRightTra)
        .Field("RvBtnIconObj", &CoffeeBreak::RvBtnIconObj);
}

void CoffeeBreak::OnStart() {
    Invoke(kStartDelay, [this] {
        Console::Log(Concat("1A Time : ", *DVR::IS_DISPLAY_DEFAULT_TIME));
        CallISAD();
    });
}

void CoffeeBreak::CallISAD() {
    // The interval is read anew for each round, so a changed value counts from the next wait on.
    Invoke(static_cast<float>(*DVR::IS_DISPLAY_DEFAULT_TIME), &CoffeeBreak::AdBarDisplay);
}

void CoffeeBreak::AdBarDisplay() {
    if (!RealAdsManager::Instance()->IsAdsRemoved()) return Console::Log("Remove Ads purchased");
    // With no ad ready the whole method runs again a second later, so the countdown starts only
    // once there is something to show.
    if (!SorvikManager::Instance()->isIntersetialAvaialble(SorvikManager::IS_AD_Placement)) {
        Console::Log("AD not called");
        return Invoke(1, &CoffeeBreak::AdBarDisplay);
    }
    RvBtnIconObj->SetActive(false);
    // Set before the slide, or the bar would come in still showing the 0 of the last countdown.
    ShowTime(kWarningSeconds);
    Slide(GetNode(), pointLeftTra).OnComplete(this, &CoffeeBreak::CallTimer);
}

// Each step waits first and then shows one less: the label goes from 5 to 4, 3, 2, 1 and 0 a
// second apart, and the ad is asked for right after the 0.
Routine CoffeeBreak::CountDown() {
    for (int time = kWarningSeconds; time > 0; --time) {
        co_await Seconds(1);
        Console::Log(Concat("Start to Display:: ", time));
        ShowTime(time - 1);
    }
    SorvikManager::Instance()->GetInterstitalAd();
    RvBtnIconObj->SetActive(true);
    // The next interval begins only when the bar is out again, after 0.5 seconds of delay and 0.3
    // of sliding.
    Slide(GetNode(), pointRightTra).Delay(kLingerSeconds).OnComplete(this, &CoffeeBreak::CallISAD);
}

void CoffeeBreak::ShowTime(int time) const {
    waitTimerText->SetText(Concat(time, GetText("new_text_6")));
}

}  // namespace game
