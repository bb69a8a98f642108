#pragma once

#include <functional>
#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// Lets a player who has removed ads take a video's reward without the video, once in every cooldown.
class NoAdsForeverManager : public Singleton<NoAdsForeverManager> {
public:
    static constexpr const char* LAST_PLAY_TIME = "LastPlayTime";

    static void Describe(engine::TypeBuilder<NoAdsForeverManager>& type);

    // Grants and starts a cooldown, or refuses with a floating message while one runs.
    void CheckTimeNCallAction(const std::function<void()>& Onsucess, const std::function<void()>& OnFail);
    // Takes the time away off the cooldown and goes on with it. Runs at the start, and after an ad removal.
    void ResumeCooldown();

    engine::Saved<bool> IsNoAdsForeverIAP{"IsNoAdsForeverIAP"};
    engine::Saved<bool> IsNoAdsForeverTime{"IsNoAdsForeverTime"};  // a skip is available
    float NoAdsForeverTimer() const;                               // seconds of cooldown left

    engine::Ref<engine::Node> NoAdsForeverTimerObj;
    engine::Ref<engine::Node> RemoveAllTypesOfADSTimerBGObj;
    engine::Ref<engine::Image> TimerImg;
    engine::Ref<engine::Label> RemoveAllTypesOfADSTimerTxt;

private:
    void OnStart() override { ResumeCooldown(); }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveTime(); }

    void StartTime();
    void UpdateLiveOpsTime();
    void EndCooldown();
    void NoAdsForeverTimerTxtAnim();
    void SaveTime();
    int SecondsSinceLastPlay() const;

    engine::Saved<float> timer_{"NoAdsForeverTimer"};
    engine::Saved<std::string> lastPlayTime_{LAST_PLAY_TIME};
    std::string formattedTime;
};

}  // namespace game
