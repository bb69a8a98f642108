#pragma once

#include "game/state/Singleton.h"

namespace game {

struct FortuneWheelSector {
    static void Describe(engine::TypeBuilder<FortuneWheelSector>& type);

    int Probability = 100;  // its weight in the draw
    engine::Delegate<> RewardCallback;
};

// The wheel itself: draws a sector by weight, turns onto it and raises its reward. It goes on turning while its screen
// is closed.
class FortuneWheelManager : public Singleton<FortuneWheelManager> {
public:
    static void Describe(engine::TypeBuilder<FortuneWheelManager>& type);

    void TurnWheel();
    // Turns to the first sector at which the running sum of weights reaches the draw.
    void TurnToDraw(int draw);
    bool IsTurning() const { return _isStarted; }
    float FinalAngle() const { return _finalAngle; }

    void RewardCoins(int index);

    // Set in the scene. Of n sectors, number i is under the pointer when the circle has turned (i + 1) / n of the way.
    engine::Ref<engine::Node> Circle;
    engine::List<FortuneWheelSector> Sectors;

private:
    void OnUpdate() override;
    void Arrive();

    bool _isStarted = false;
    float _startAngle = 0, _finalAngle = 0;
    float _currentLerpRotationTime = 0;  // from 0 to 1
    int _finalSector = 0;
};

}  // namespace game
