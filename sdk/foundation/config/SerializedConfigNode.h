#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/json/GenericData.h"

namespace Velmora::Config {

// A node with fields that an asset file cannot hold, which it keeps as JSON text instead.
class SerializedConfigNode : public ConfigNode, public Serialization::Json::IGenericDataProvider {
public:
    static void Describe(engine::TypeBuilder<SerializedConfigNode>& type);

    // Parsed from the text on first use.
    PropertyTree::Tree GenericData() override;
    PropertyTree::Tree GetGenericData(std::string_view path) override { return Walk(path, false); }
    PropertyTree::Tree GetOrCreateGenericData(std::string_view path) override { return Walk(path, true); }
    void MarkDirty() override;
    // Brings the text up to date with the tree.
    void UpdateIfDirty() override;
    void OnWillSerialize() override { UpdateIfDirty(); }

    std::string serializedGenericData;

private:
    PropertyTree::Tree Walk(std::string_view path, bool create);

    PropertyTree::Tree genericData_;
    bool isDirty_ = false;
};

}  // namespace Velmora::Config
