#pragma once

#include "game/state/Singleton.h"

namespace game {

// The bar that slides in to count down to each timed interstitial. Once it finds ads off, it stays away.
class CoffeeBreak : public Singleton<CoffeeBreak> {
public:
    static void Describe(engine::TypeBuilder<CoffeeBreak>& type);

    // Set in the scene
    engine::Ref<engine::Label> waitTimerText;
    engine::Ref<engine::Node> pointLeftTra, pointRightTra;  // where it rests when in, and when out
    engine::Ref<engine::Node> RvBtnIconObj;                 // gives its place to the bar

private:
    void OnStart() override;
    void CallISAD();
    void AdBarDisplay();
    void CallTimer() { StartRoutine(CountDown()); }
    engine::Routine CountDown();
    void ShowTime(int time) const;
};

}  // namespace game
