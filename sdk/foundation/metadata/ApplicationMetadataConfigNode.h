#pragma once

#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Metadata {

// The legal addresses for one language.
struct LocalizedPrivacyPolicyUrls {
    static void Describe(engine::TypeBuilder<LocalizedPrivacyPolicyUrls>& type);

    std::string isoLanguageCode;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

// The application's addresses and its identifier in the store.
class ApplicationMetadataConfigNode : public Config::ConfigNode, public Config::IVersionedConfigNode {
public:
    static constexpr const char* ConfigKey = "core_applicationMetadata";
    static constexpr const char* DefaultFileName = "Application Metadata Config Node";
    static constexpr const char* kDefaultReportEndpoint = "https://reports.attribution.example.net/";

    static void Describe(engine::TypeBuilder<ApplicationMetadataConfigNode>& type);

    std::string Key() const override { return ConfigKey; }
    bool UpgradeVersion() override;  // replaces a retired report endpoint

    // How the authoring tools arrived at the addresses
    int companyIndex = 0;
    bool useCustomUrls = false;

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
    std::string advertisingAttributionReportEndpoint = kDefaultReportEndpoint;
    std::string appStoreId;
};

}  // namespace Velmora::Metadata
