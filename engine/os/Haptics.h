#pragma once

#include <memory>

#include "engine/core/Static.h"

namespace engine {

enum class HapticImpact { Light, Heavy };

// The platform's vibration motor.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Pulse(HapticImpact impact) = 0;
};

// Pulses that the player feels. Nothing happens until a device is plugged in.
class Haptics {
public:
    static void Pulse(HapticImpact impact) {
        if (*device_) (*device_)->Pulse(impact);
    }
    static void Use(std::shared_ptr<HapticDevice> device) { device_ = std::move(device); }

private:
    static inline Static<std::shared_ptr<HapticDevice>> device_;
};

}  // namespace engine
