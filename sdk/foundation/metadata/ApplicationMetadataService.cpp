/*
 * Answers questions about the application's legal addresses and its identifier. OnInitialize
 * fetches the config node, and both address getters then go through UrlsForDeviceLanguage, which
 * picks the entry for the device's language or falls back to the node's general addresses. The
 * language is read on each call, so nothing has to be refreshed when it changes.
 */
#include "sdk/foundation/metadata/ApplicationMetadataService.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/metadata/SystemLocaleProvider.h"

namespace Velmora::Metadata {

void IApplicationMetadataService::Describe(engine::TypeBuilder<IApplicationMetadataService>& type) {
    type.Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
}

void ApplicationMetadataService::Describe(engine::TypeBuilder<ApplicationMetadataService>& type) {
    type.Base<CoreService, IApplicationMetadataService>().Attribute(RequiredServicesAttribute{});
}

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
    return UrlsForDeviceLanguage().privacyPolicyUrl + (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
    return UrlsForDeviceLanguage().termsOfServiceUrl + (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

void ApplicationMetadataService::OnInitialize() {
    applicationIdentifier_ = engine::AppInfo::kIdentifier;
    configNode_ =
        Core::Config()->GetConfigNode<ApplicationMetadataConfigNode>(ApplicationMetadataConfigNode::ConfigKey);
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::UrlsForDeviceLanguage() const {
    // Both address getters pass through here, so calling either before OnInitialize throws instead
    // of dereferencing a null node.
    if (!configNode_) throw InvalidOperationException("The application metadata service is not initialized.");
    const std::string language = SystemLocaleProvider::CultureInfo().TwoLetterISOLanguageName();
    for (const LocalizedPrivacyPolicyUrls& urls : configNode_->localizedUrls) {
        // The first match wins if a language is listed twice. Case doesn't matter: an entry "DE"
        // serves the language "de".
        if (engine::EqualsIgnoreCase(urls.isoLanguageCode, language)) return urls;
    }
    // The result still carries the device's language, although the addresses are the general ones.
    return {language, configNode_->privacyPolicyUrl, configNode_->termsOfServiceUrl};
}

}  // namespace Velmora::Metadata
