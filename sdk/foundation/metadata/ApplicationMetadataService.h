/*
 * Declares the service that looks up legal addresses by device language, with a mobile variant
 * made by adding a suffix to the address.
 */
#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/metadata/ApplicationMetadataConfigNode.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"

namespace Velmora::Metadata {

// Answers from the "core_applicationMetadata" node.
class ApplicationMetadataService : public CoreService, public IApplicationMetadataService {
public:
    static constexpr const char* MobileViewUrlSuffix = "?layout=mobile";

    static void Describe(engine::TypeBuilder<ApplicationMetadataService>& type);

    std::string StoreApplicationIdentifier() const override { return applicationIdentifier_; }
    std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const override;
    std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const override;

private:
    void OnInitialize() override;
    // Nothing is released here, so the node and the identifier stay available after
    // deinitialization.
    void OnDeinitialize() override {}

    LocalizedPrivacyPolicyUrls UrlsForDeviceLanguage() const;

    // Null until OnInitialize, which UrlsForDeviceLanguage uses as its sign that the service isn't
    // ready.
    std::shared_ptr<ApplicationMetadataConfigNode> configNode_;
    std::string applicationIdentifier_;
};

}  // namespace Velmora::Metadata
