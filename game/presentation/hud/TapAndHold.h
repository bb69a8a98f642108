#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace game {

// The hold on one buy button, which repeats its purchase faster and faster. UIManager::TapAndHold sets it up.
class EventTest : public engine::Object {
public:
    explicit EventTest(std::string buttonName) : id(std::move(buttonName)) {}

    void OnPointerDown();
    void OnPointerUp();
    // Ends the repeats until the next press.
    void Reset();

    std::string id;
    bool isActive = false;
    std::function<void()> action;

private:
    static constexpr float kFirstRepeat = 0.25f;

    void Step();

    int count = 0;
    double time = 0;
    float defaultime = kFirstRepeat;  // the hold time at which the next repeat is due
};

// Whatever owns a buy button that repeats while it is held.
class ITapNHold {
public:
    virtual ~ITapNHold() = default;

    std::shared_ptr<EventTest> eventTest;
};

}  // namespace game
