/*
 * Registers the fields of the start's configuration types with the engine's reflection, each as a
 * text name bound to a member pointer. The facade node has a ServicesConfig among its own fields,
 * so the two descriptions nest.
 */
#include "sdk/foundation/core/StartupConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Initialization {

void ServicesConfig::Describe(engine::TypeBuilder<ServicesConfig>& type) {
    // Several of these names, such as "audioServiceType", are also slot keys that
    // OptionalServices.cpp passes to ServiceTypeKeyAttribute::Slot. Change such a name in both
    // places.
    type.Field("assetsServiceType", &ServicesConfig::assetsServiceType)
        .Field("advertsServiceType", &ServicesConfig::advertsServiceType)
        .Field("audioServiceType", &ServicesConfig::audioServiceType)
        .Field("dataServiceType", &ServicesConfig::dataServiceType)
        .Field("localizationServiceType", &ServicesConfig::localizationServiceType)
        .Field("loggerConfiguratorServiceType", &ServicesConfig::loggerConfiguratorServiceType)
        .Field("pluginsServiceType", &ServicesConfig::pluginsServiceType)
        .Field("stateServiceType", &ServicesConfig::stateServiceType)
        .Field("storeServiceType", &ServicesConfig::storeServiceType)
        .Field("dateTimeServiceType", &ServicesConfig::dateTimeServiceType);
}

void ServicesFacadeConfigNode::Describe(engine::TypeBuilder<ServicesFacadeConfigNode>& type) {
    using Node = ServicesFacadeConfigNode;
    // The text "servicesConfig" is also the last part of CoreServicesConfigPath, after the node's
    // key, so the two must change together.
    type.Base<ConfigNode>()
        .Field("initializeCoreAutomatically", &Node::initializeCoreAutomatically)
        .Field("remoteConfigHandlerTypeName", &Node::remoteConfigHandlerTypeName)
        .Field("loadRemoteConfigOnInitializationInEditor", &Node::loadRemoteConfigOnInitializationInEditor)
        .Field("waitForRemoteConfig", &Node::waitForRemoteConfig)
        .Field("servicesConfig", &Node::servicesConfig)
        .Field("ignoredInitializationFailureTypes", &Node::ignoredInitializationFailureTypes);
}

void DiagnosticsConfig::Describe(engine::TypeBuilder<DiagnosticsConfig>& type) {
    // Only the one field is added here; Base links the node to ConfigNode.
    type.Base<ConfigNode>().Field("throwExceptions", &DiagnosticsConfig::throwExceptions);
}

}  // namespace Velmora::Initialization
