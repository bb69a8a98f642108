#pragma once

#include "game/state/Singleton.h"

namespace game {

// The button that slides in at the screen's edge now and then, and doubles production for a video.
class RV : public Singleton<RV> {
public:
    static void Describe(engine::TypeBuilder<RV>& type);

    // The press, which also sends it away for a whole period.
    void StartCountdown();

    // Set in the scene
    engine::Ref<engine::Node> pointLeftTra, pointRightTra;  // where it rests when in, and when out
    float btnComeInTime = 60, BtnGoOutTime = 240;           // the seconds that it rests there

private:
    void OnStart() override { Slide(true); }
    void Slide(bool in);
    static void Buy2XTime();
};

}  // namespace game
