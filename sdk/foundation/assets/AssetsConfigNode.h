#pragma once

#include "engine/core/TimeSpan.h"
#include "sdk/foundation/assets/AssetsResource.h"
#include "sdk/foundation/config/ConfigAuthoring.h"
#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Assets {

// The resources that the asset service can deliver, and the rules of its cache.
class AssetsConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "CoreAssets";
    static constexpr const char* DefaultFileName = "Assets Config Node";

    static void Describe(engine::TypeBuilder<AssetsConfigNode>& type);

    std::string Key() const override { return ConfigKey; }
    std::shared_ptr<AssetsResource> FindResource(const std::string& name) const;  // or throws ArgumentException
    AssetsServerConfig GetServerConfig(
        const AssetsResourceVariant& variant) const;         // its url is empty if there is none
    engine::TimeSpan TemporaryResourcesRetentionTimeSpan();  // fixed by its first use

    int timeout = 60000;                  // milliseconds
    int temporaryResourcesRetention = 7;  // days
    std::shared_ptr<AssetsServerConfig> serverConfig;
    std::vector<std::shared_ptr<AssetsResource>> resources;

private:
    std::optional<engine::TimeSpan> retention_;
};

class AssetsConfig : public AssetsConfigNode {};

// Choosers for the authoring tools
struct AssetsResourceSelectorAttribute : Config::ConfigValueSelectorAttribute {
    AssetsResourceSelectorAttribute() : ConfigValueSelectorAttribute("CoreAssets/resources", "identifier") {}
};
struct AssetsResourceVariantSelectorAttribute : SelectorAttribute {};

}  // namespace Velmora::Assets
