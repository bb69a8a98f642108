#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace game {

struct DesignEvent {
    std::string name;
    std::optional<float> value;
    std::map<std::string, std::string> fields;
};

// The outside analytics SDK, as far as the game needs it.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const DesignEvent& event) = 0;

    // The platform puts its implementation here. Without one, events go nowhere.
    static inline engine::Static<std::shared_ptr<GameAnalytics>> Current;
    static void Send(const DesignEvent& event) {
        if (*Current) (*Current)->NewDesignEvent(event);
    }
};

// Starts the analytics SDK with its scene.
class InitGA : public engine::Component {
    void OnStart() override {
        if (*GameAnalytics::Current) (*GameAnalytics::Current)->Initialize();
    }
};

}  // namespace game
