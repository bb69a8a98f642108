/*
 * Enters the configuration tree, the remote config handler and the logger configurator with their
 * related types into the engine's type registry.
 */
#include "sdk/foundation/config/RegisterConfigTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/config/PluginsRemoteConfigHandler.h"
#include "sdk/foundation/logging/LoggerConfiguratorService.h"

namespace Velmora {

void RegisterConfigTypes(engine::TypeRegistry& registry) {
    using namespace FilteredLoggerConfigurator;
    // One chained statement, in which each Add is called on the result of the one before; a
    // further pair can be appended ahead of the semicolon.
    registry.Add<PropertyTree, Config::Config>()
        .Add<Initialization::PluginsRemoteHandlerConfig, Initialization::PluginsRemoteConfigHandler>()
        .Add<FilteredLogger::Output::EngineConsoleOutput, FilteredLogger::Output::ConsoleOutput>()
        .Add<FilteredLogger::BuiltInOutputConfigLoader, LoggerConfiguratorOutputLoader>()
        .Add<Configuration::LoggerConfiguratorConfigNode, Configuration::LoggerConfiguratorLegacyJsonConfigNode>()
        .Add<ILoggerConfiguratorService, LoggerConfiguratorService>();
}

}  // namespace Velmora
