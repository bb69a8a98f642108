/*
 * Turns the wheel to a sector chosen by weight, then fires that sector's callback. The draw fixes
 * both the sector and the final angle before the circle moves, so the animation decides nothing.
 * Frame updates then ease the circle towards that angle for three seconds, and the arrival keeps
 * the angle as the start of the next turn before it pays.
 */
#include "game/live/wheel/FortuneWheelManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/live/wheel/SpinWheelManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 3;
constexpr int kExtraTurns = 4;

float SmootherStep(float t) {
    return std::clamp(t * t * t * (t * (6 * t - 15) + 10), 0.f, 1.f);
}

}  // namespace

void FortuneWheelSector::Describe(TypeBuilder<FortuneWheelSector>& type) {
    type.Field("Probability", &FortuneWheelSector::Probability)
        .Field("RewardCallback", &FortuneWheelSector::RewardCallback);
}

void FortuneWheelManager::Describe(TypeBuilder<FortuneWheelManager>& type) {
    type.Field("Circle", &FortuneWheelManager::Circle)
        .Field("Sectors", &FortuneWheelManager::Sectors)
        .Method("RewardCoins", &FortuneWheelManager::RewardCoins);
}

// The draw never reaches the total, so the last sector wins one value fewer than its weight.
void FortuneWheelManager::TurnWheel() {
    int total = 0;
    for (const FortuneWheelSector& sector : Sectors) total += sector.Probability;
    TurnToDraw(Random::Range(1, total));
}

// With weights 10, 20 and 30, a draw of 11 passes the sum 10 and stops at 30, which is sector 1. A
// draw above the total falls back to sector 0.
void FortuneWheelManager::TurnToDraw(int draw) {
    int sum = 0;
    const auto drawn =
        std::ranges::find_if(Sectors, [&](const auto& sector) { return (sum += sector.Probability) >= draw; });
    _finalSector = drawn == Sectors.end() ? 0 : static_cast<int>(drawn - Sectors.begin());
    // For sector 2 of 12 this gives 30 * 3 + 1440 = 1530 degrees.
    _finalAngle = static_cast<float>(360 / Sectors.Count() * (_finalSector + 1) + 360 * kExtraTurns);
    _currentLerpRotationTime = 0;
    _isStarted = true;
}

void FortuneWheelManager::OnUpdate() {
    if (!_isStarted) return;
    _currentLerpRotationTime += Time::Delta() / kTurnSeconds;
    if (_currentLerpRotationTime > 1) return Arrive();
    Circle->SetLocalEuler({0, 0, Lerp(_startAngle, _finalAngle, SmootherStep(_currentLerpRotationTime))});
}

void FortuneWheelManager::Arrive() {
    SpinWheelManager::Instance()->UpdateFreeSpinWheel();
    // Cleared before the callback runs, so IsTurning is already false while the reward is paid.
    _isStarted = false;
    // 1530 becomes 90, the same position, so the next turn starts where this one ended.
    _startAngle = std::fmod(_finalAngle, 360.f);
    Sectors[_finalSector].RewardCallback();
}

void FortuneWheelManager::RewardCoins(int index) {
    SpinWheelManager::Instance()->RewardUser(index);
}

}  // namespace game
