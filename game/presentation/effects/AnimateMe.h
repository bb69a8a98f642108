#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Forward.h"

namespace game {

enum class AnimationType { None, FromLeftPosition, FromRightPosition, FromTopPosition, FromBottomPosition, Scale };

// Slides or grows its node into place, in real time, each time it is shown.
class AnimateMe final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimateMe>& type);

    // Does nothing while the entry's delay still runs.
    void Animate();
    void AnimateAAfterTimeDelay();

    AnimationType animationType = AnimationType::None;
    bool IsBounceEffect = false;
    bool IsDelay = false;             // waits Delaytime in real time
    bool IsDelayOnTimeScale = false;  // waits it in game time
    float Delaytime = 0.7f;
    bool IsPlayed = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void GoToStart();

    engine::Vec3 OriginalPos{0};
    engine::Vec3 OriginalScale{1};
    engine::Tween timerWait, entry_;
};

}  // namespace game
