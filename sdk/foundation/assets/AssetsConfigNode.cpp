/*
 * Describes the asset settings to reflection and answers the lookups made on them: a resource by
 * name, the server for a variant, and how long temporary files are kept.
 */
#include "sdk/foundation/assets/AssetsConfigNode.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::Assets {

void AssetsConfigNode::Describe(engine::TypeBuilder<AssetsConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("timeout", &AssetsConfigNode::timeout)
        .Field("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention)
        .Field("serverConfig", &AssetsConfigNode::serverConfig)
        .Field("resources", &AssetsConfigNode::resources);
}

std::shared_ptr<AssetsResource> AssetsConfigNode::FindResource(const std::string& name) const {
    // Null entries are skipped, and if two resources share an identifier the first one wins.
    for (const auto& resource : resources) {
        if (resource && resource->identifier == name) return resource;
    }
    throw ArgumentException(engine::Format("Could not find resource named \"{0}\" in Assets config.", name));
}

AssetsServerConfig AssetsConfigNode::GetServerConfig(const AssetsResourceVariant& variant) const {
    // The variant's own server wins when it has a url, then the shared one; with neither, the
    // variant's config goes back with its empty url.
    return variant.customServerConfig.url.empty() && serverConfig ? *serverConfig : variant.customServerConfig;
}

engine::TimeSpan AssetsConfigNode::TemporaryResourcesRetentionTimeSpan() {
    if (!retention_) retention_ = engine::TimeSpan::FromDays(temporaryResourcesRetention);
    return *retention_;
}

}  // namespace Velmora::Assets
