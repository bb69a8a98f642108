/*
 * Describes the node base classes to the reflection system and tells a node's listeners that a
 * patch has changed it.
 */
#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Config {

void PatchableNode::Describe(engine::TypeBuilder<PatchableNode>& type) {
    type.Abstract().Base<IExternalUpdateController, IExternalUpdateNotifier>();
}

void PatchableNode::NotifyUpdatedExternally() {
    // The hook comes first, so that a subclass can refresh what it derives from its fields before
    // listeners read the node.
    OnContentExternallyUpdated();
    UpdatedExternally();
}

void ConfigNode::Describe(engine::TypeBuilder<ConfigNode>& type) {
    type.Base<PatchableNode, IDeserializationCallback>()
        .Field("useThisConfig", &ConfigNode::useThisConfig, DontSerializeToConfig{})
        .Field("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig, DontSerializeToConfig{})
        .Field("googleSheetsCache", &ConfigNode::googleSheetsCache, DontSerializeToConfig{});
}

void JsonConfigNode::Describe(engine::TypeBuilder<JsonConfigNode>& type) {
    type.Abstract().Base<PatchableNode>();
}

}  // namespace Velmora::Config
