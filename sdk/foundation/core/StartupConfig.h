#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/config/ConfigNode.h"

// The configuration nodes that the start itself reads.
namespace Velmora::Initialization {

// The full class name behind each configurable interface; empty for that interface's default.
struct ServicesConfig {
    static void Describe(engine::TypeBuilder<ServicesConfig>& type);

    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string audioServiceType;
    std::string dataServiceType;
    std::string localizationServiceType;
    std::string loggerConfiguratorServiceType;
    std::string pluginsServiceType;
    std::string stateServiceType;
    std::string storeServiceType;
    std::string dateTimeServiceType;
};

class ServicesFacadeConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "servicesFacade";
    static constexpr const char* CoreServicesConfigPath = "servicesFacade/servicesConfig";
    static constexpr const char* DefaultFileName = "Services Facade Config Node";

    static void Describe(engine::TypeBuilder<ServicesFacadeConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    bool initializeCoreAutomatically = true;
    std::string remoteConfigHandlerTypeName = "Velmora.Initialization.PluginsRemoteConfigHandler";
    // Read by the authoring tools only.
    bool loadRemoteConfigOnInitializationInEditor = true;
    bool waitForRemoteConfig = false;
    ServicesConfig servicesConfig;
    // Classes whose failure does not fail the start.
    std::vector<std::string> ignoredInitializationFailureTypes;
};

class DiagnosticsConfig : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "diagnostics";
    static constexpr const char* DefaultFileName = "Diagnostics Config Node";

    static void Describe(engine::TypeBuilder<DiagnosticsConfig>& type);
    std::string Key() const override { return ConfigKey; }

    bool throwExceptions = true;
};

}  // namespace Velmora::Initialization
