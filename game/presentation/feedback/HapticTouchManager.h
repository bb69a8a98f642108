#pragma once

#include "engine/os/Haptics.h"

namespace game {

// Turns a request for a pulse into the platform's feedback. Game code goes through HapticTouchManager.
struct HapticManager {
    static void LightHapticTouch() {
        if (*isHpaticEnable) engine::Haptics::Pulse(engine::HapticImpact::Light);
    }
    static void HeavyHapticTouch() {
        if (*isHpaticEnable) engine::Haptics::Pulse(engine::HapticImpact::Heavy);
    }

    static inline engine::Static<bool> isHpaticEnable{true};
};

// The gate of every pulse in the game, which follows the player's haptics switch.
struct HapticTouchManager {
    static void LightHapticTouch() {
        if (*isHpaticEnable) HapticManager::LightHapticTouch();
    }
    static void HeavyHapticTouch() {
        if (*isHpaticEnable) HapticManager::HeavyHapticTouch();
    }

    static inline engine::Static<bool> isHpaticEnable{true};
};

}  // namespace game
