/*
 * Describes the application metadata node and its per-language addresses to the engine's
 * reflection, and moves nodes that still hold a retired report endpoint to the current default.
 */
#include "sdk/foundation/metadata/ApplicationMetadataConfigNode.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Metadata {

void LocalizedPrivacyPolicyUrls::Describe(engine::TypeBuilder<LocalizedPrivacyPolicyUrls>& type) {
    type.Field("isoLanguageCode", &LocalizedPrivacyPolicyUrls::isoLanguageCode)
        .Field("privacyPolicyUrl", &LocalizedPrivacyPolicyUrls::privacyPolicyUrl)
        .Field("termsOfServiceUrl", &LocalizedPrivacyPolicyUrls::termsOfServiceUrl);
}

void ApplicationMetadataConfigNode::Describe(engine::TypeBuilder<ApplicationMetadataConfigNode>& type) {
    using Self = ApplicationMetadataConfigNode;
    type.Base<ConfigNode, IVersionedConfigNode>()
        .Field("companyIndex", &Self::companyIndex)
        .Field("useCustomUrls", &Self::useCustomUrls)
        .Field("termsOfServiceUrl", &Self::termsOfServiceUrl)
        .Field("privacyPolicyUrl", &Self::privacyPolicyUrl)
        .Field("localizedUrls", &Self::localizedUrls)
        .Field("advertisingAttributionReportEndpoint", &Self::advertisingAttributionReportEndpoint)
        .Field("appStoreId", &Self::appStoreId);
}

// Returns true only if it changed the node. A second call returns false, since the default matches
// neither retired address.
bool ApplicationMetadataConfigNode::UpgradeVersion() {
    std::string& endpoint = advertisingAttributionReportEndpoint;
    // The comparison is exact, which is why the address is listed with and without its final
    // slash. Any other value, a custom or an empty one included, is left as it is.
    if (endpoint != "https://reports.velmora.example.com" && endpoint != "https://reports.velmora.example.com/") {
        return false;
    }
    endpoint = kDefaultReportEndpoint;
    return true;
}

}  // namespace Velmora::Metadata
