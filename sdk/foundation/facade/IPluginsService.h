#pragma once

#include <string>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Plugins {

namespace Configuration {

// The remote parameters that the native plugins download.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual std::string GetParameter(const std::string& key, const std::string& defaultValue) const = 0;

    engine::Delegate<> NewConfigDownloaded;
};

}  // namespace Configuration

// The native layer's requests to the application.
class ISystem {
public:
    virtual ~ISystem() = default;

    engine::Delegate<> DisableAllTouches;
    engine::Delegate<> EnableAllTouches;
};

class ITracking {
public:
    virtual ~ITracking() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
};

// The manager of native plugins. The SDK ships no class for it.
class IPluginsService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IPluginsService>& type);

    virtual Configuration::IConfig& Config() = 0;
    virtual ISystem& System() = 0;
    virtual ITracking& Tracking() = 0;

    engine::Delegate<> Initialized;
};

}  // namespace Velmora::Plugins
