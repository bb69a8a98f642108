/*
 * Loads the logger's node from the configuration and keeps it in one slot that the loader
 * instances and the service share. Load goes through LoadConfig, which fills the slot and
 * subscribes to the node's update event; that event is then passed on through
 * LoggerOutputConfigChangedFrom. The slot is null until the first load, so its readers must allow
 * for that.
 */
#include "sdk/foundation/logging/LoggerConfiguratorService.h"

#include "engine/core/Static.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora::FilteredLoggerConfigurator {
namespace {

using Node = Configuration::LoggerConfiguratorConfigNode;

engine::Static<std::shared_ptr<Node>> configNode;

}  // namespace

void LoggerConfiguratorOutputLoader::Describe(engine::TypeBuilder<LoggerConfiguratorOutputLoader>& type) {
    type.Base<ILoggerOutputConfigLoader>();
}

std::shared_ptr<Node> LoggerConfiguratorOutputLoader::LoggerOutputConfig() {
    return *configNode;
}

std::shared_ptr<Node> LoggerConfiguratorOutputLoader::LoadConfig() {
    // Must run before the slot is overwritten, because the old node can't be reached from here
    // afterwards. Without it, loading the same node twice would leave this instance subscribed
    // twice.
    if (*configNode) (*configNode)->UpdatedExternally.RemoveAll(this);
    configNode = Config::ConfigTools::LoadConfig()->GetConfigNode<Node>(Node::ConfigKey);
    (*configNode)->UpdatedExternally.Add(this, &LoggerConfiguratorOutputLoader::OnConfigNodeUpdatedExternally);
    return *configNode;
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    // False while no node has been loaded.
    return *configNode && (*configNode)->CurrentBuildFilterSettings().autogenerateCategories;
}

void LoggerConfiguratorOutputLoader::OnConfigNodeUpdatedExternally() {
    // The node is changed in place, so it is passed as both the new and the old config.
    LoggerOutputConfigChangedFrom(*configNode, *configNode);
}

void ILoggerConfiguratorService::Describe(engine::TypeBuilder<ILoggerConfiguratorService>& type) {
    type.Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute::Slot("loggerConfiguratorServiceType",
                                                 DottedName(typeid(LoggerConfiguratorService))))
        .Attribute(Initialization::kEssentialService);
}

void LoggerConfiguratorService::Describe(engine::TypeBuilder<LoggerConfiguratorService>& type) {
    type.Base<AsyncCoreService, ILoggerConfiguratorService>().Attribute(RequiredServices<>());
}

}  // namespace Velmora::FilteredLoggerConfigurator
