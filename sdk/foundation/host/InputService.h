#pragma once

#include "engine/core/Ref.h"
#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/core/CoreService.h"

namespace engine {
class EventSystem;
}

namespace Velmora::Input {

class InputConfig : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "inputConfig";
    static constexpr const char* DefaultNodeFileName = "Input Config Node";

    static void Describe(engine::TypeBuilder<InputConfig>& type);
    std::string Key() const override { return ConfigKey; }

    // Off for an application that has a dispatcher of its own.
    bool createEventSystem = true;
};

class IInputService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IInputService>& type);

    // The dispatcher that the service created, if any.
    virtual engine::Ref<engine::EventSystem> EventSystem() const = 0;
};

// Gives the application an input-event dispatcher that outlives scene loads.
class InputService : public CoreService, public IInputService {
public:
    static void Describe(engine::TypeBuilder<InputService>& type);

    engine::Ref<engine::EventSystem> EventSystem() const override { return eventSystem_; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    engine::Ref<engine::EventSystem> eventSystem_;
};

}  // namespace Velmora::Input
