#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Delegate.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/json/JsonAttributes.h"
#include "sdk/foundation/text/GoogleSheetsCache.h"
#include "sdk/foundation/utility/ExternalUpdates.h"

namespace Velmora::Config {

// Settings that a patch changes in place.
class PatchableNode : public IExternalUpdateController, public IExternalUpdateNotifier {
public:
    static void Describe(engine::TypeBuilder<PatchableNode>& type);

    bool WantsExternalUpdates() const override { return true; }
    void NotifyUpdatedExternally() override;

    // Raised after a patch has changed the node.
    engine::Delegate<> UpdatedExternally;

protected:
    // Runs before the event.
    virtual void OnContentExternallyUpdated() {}
};

// A module's settings: its described fields are filled from the configuration's subtree under its key.
//
//     void ClockConfig::Describe(engine::TypeBuilder<ClockConfig>& type) {
//         type.Base<ConfigNode>().Field("hour", &ClockConfig::hour);
//     }
class ConfigNode : public engine::Asset, public PatchableNode, public Serialization::Json::IDeserializationCallback {
public:
    static void Describe(engine::TypeBuilder<ConfigNode>& type);

    virtual std::string Key() const = 0;
    // After the fields have been filled.
    void OnDeserialization() override {}

    // For the authoring tools. The store calls none of these.
    virtual bool SupportsCache() const { return true; }
    virtual bool SupportsGoogleSheets() const { return false; }
    virtual void OnWillSerialize() {}
    virtual bool IsValid() const { return true; }
    virtual bool Validate() { return false; }
    virtual void OnOwnerContainerUpdated() {}

    bool useThisConfig = true;
    bool isUpToDateWithConfig = true;
    Google::Sheets::GoogleSheetsCache googleSheetsCache;
};

// Settings that are a plain object rather than an asset, stored under the full name of their type.
class JsonConfigNode : public PatchableNode {
public:
    static void Describe(engine::TypeBuilder<JsonConfigNode>& type);

    static std::string GetConfigKey(const engine::Type& type) { return type.FullName(); }
    static std::string GetConfigKey(std::string configTypeName) { return configTypeName; }
    template <class T>
    static std::string GetConfigKey() {
        return GetConfigKey(engine::TypeOf<T>());
    }
};

// A node that can migrate its own older layout, when the authoring tools ask it to.
class IVersionedConfigNode {
public:
    virtual ~IVersionedConfigNode() = default;
    virtual bool UpgradeVersion() = 0;
};

// On a field that the authoring tools do not write into the configuration.
struct DontSerializeToConfig {};

}  // namespace Velmora::Config
