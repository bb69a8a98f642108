/*
 * Launches a UFO every three to five minutes and checks each press for a hit on it. A hit opens a
 * popup, accepting it starts a video, and the video's reward multiplies the boost by 3 for 60
 * seconds. ShowUFO switches the UFO and its camera together, so a flight turns both on and its
 * end, or an early dismissal, turns both off.
 */
#include "game/live/floating/UFOManager.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/live/Rewards.h"
#include "game/live/ads/NoAdsForeverManager.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// Counted from the start of one flight to the start of the next. Even the shortest pause far
// outlasts the 20 seconds of a flight, so flights started by the timer don't overlap.
constexpr float kShortestPause = 180, kLongestPause = 300;
constexpr float kLowest = 0.5f, kHighest = 1.6f;
constexpr float kSide = 3;
constexpr float kTilt = 10;
constexpr float kFlightSeconds = 20;
constexpr float kBoostSeconds = 60;

}  // namespace

void UFOManager::Describe(TypeBuilder<UFOManager>& type) {
    type.Field("RayCastCamera", &UFOManager::RayCastCamera)
        .Field("g_UFO", &UFOManager::g_UFO)
        .Method("AnimateUFO", &UFOManager::AnimateUFO);
}

void UFOManager::ScheduleFlight() {
    Invoke(Random::Range(kShortestPause, kLongestPause), &UFOManager::AnimateUFO);
}

void UFOManager::ShowUFO(bool shown) const {
    g_UFO->SetActive(shown);
    RayCastCamera->SetEnabled(shown);
}

void UFOManager::AnimateUFO() {
    const float from = Random::Range(kLowest, kHighest);
    const float to = Random::Range(kLowest, kHighest);
    const float depth = g_UFO->LocalPosition().z;
    // The flight goes from right to left, and the tilt follows its slope: from 0.6 up to 1.4 gives
    // -10, from 1.4 down to 0.6 gives 10. The x and y angles stay as they are.
    g_UFO->SetLocalEuler({Vec2(g_UFO->LocalEuler()), to > from ? -kTilt : kTilt});
    g_UFO->SetLocalPosition({kSide, from, depth});
    // Shown only after it has been put at the start, so it doesn't flash up where the last flight
    // ended.
    ShowUFO(true);
    Tween::MoveLocal(g_UFO, {-kSide, to, depth}, kFlightSeconds).OnComplete(this, &UFOManager::DisableUFO);
    // Scheduled at the start of the flight and not at its end, so hiding the UFO early can't break
    // the chain.
    ScheduleFlight();
}

void UFOManager::OnUpdate() {
    // A press on the interface belongs to the interface. Without this check, a button in front of
    // the UFO would open the offer as well.
    if (!Input::PointerDown() || EventSystem::IsPointerOverInterface()) return;
    // The ray has to come from the camera that shows the UFO, or it would miss what the player
    // sees under the pointer.
    const auto hit = Raycast(RayCastCamera->RayThrough(Input::PointerPosition()));
    if (hit && hit->node->Tag() == "UFO") WatchAndGet2XEnergy();
}

void UFOManager::WatchAndGet2XEnergy() {
    GameManager::Instance()->OpenPopup(
        GetText("ufo_title"),
        Concat(GetText("watch_a_video"), " ", GetText("ufo_boost_for"), " ", kBoostSeconds, " ", GetText("seconds")),
        [this] { PopupFor3X(); }, true);
}

// A skip may be refused, so for its owner the UFO flies on.
void UFOManager::PopupFor3X() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("Energy3X", More3XEnergy);
    if (!NoAdsForeverManager::Instance()->IsNoAdsForeverIAP) DisableUFO();
}

void UFOManager::More3XEnergy() {
    MultiplyBoost(3, kBoostSeconds);
}

}  // namespace game
