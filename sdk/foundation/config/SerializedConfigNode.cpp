/*
 * Keeps the same data as JSON text and as a tree parsed from it on demand. Lookups walk the tree,
 * and edits reach the text after MarkDirty, when UpdateIfDirty next runs.
 */
#include "sdk/foundation/config/SerializedConfigNode.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/json/JsonParser.h"

namespace Velmora::Config {

using Serialization::Json::JsonParser;

void SerializedConfigNode::Describe(engine::TypeBuilder<SerializedConfigNode>& type) {
    type.Base<ConfigNode, IGenericDataProvider>().Field("serializedGenericData",
                                                        &SerializedConfigNode::serializedGenericData,
                                                        Serialization::Json::DontSerializeToJsonAttribute{});
}

PropertyTree::Tree SerializedConfigNode::GenericData() {
    if (!genericData_) genericData_ = JsonParser::ParseJsonToPropertyTree(serializedGenericData);
    return genericData_;
}

PropertyTree::Tree SerializedConfigNode::Walk(std::string_view path, bool create) {
    PropertyTree::Tree tree = GenericData();
    for (const std::string& step : engine::Split(path, PropertyTree::ConfigTreeSeparatorChar)) {
        // With create set, "a/b" adds whichever of the two nodes is missing. This does not set
        // isDirty_, so a caller that wants new nodes saved must call MarkDirty.
        if (create && !tree->ContainsPropertyTreeKey(step))
            tree->AddPropertyTree(step, std::make_shared<PropertyTree>());
        tree = tree->GetPropertyTree(step);
        if (!tree) break;
    }
    return tree;
}

void SerializedConfigNode::MarkDirty() {
    isDirty_ = true;
    isUpToDateWithConfig = false;
}

void SerializedConfigNode::UpdateIfDirty() {
    // The flag is cleared even if no tree was parsed; the text is then the sole copy and stays as
    // it is.
    if (std::exchange(isDirty_, false) && genericData_)
        serializedGenericData = JsonParser::GetJsonFromPropertyTree(*genericData_);
}

}  // namespace Velmora::Config
