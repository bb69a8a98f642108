#pragma once

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/privacy/IConsentView.h"
#include "sdk/services/privacy/PendingRequest.h"
#include "sdk/services/privacy/legal/UsercentricsNativeProxyWrapper.h"

namespace Velmora::Privacy::Usercentrics {

// Asks legal consent through the consent-management platform.
class UsercentricsConsentView final : public IConsentView {
public:
    static void Describe(engine::TypeBuilder<UsercentricsConsentView>& type);

    ConsentType SupportedConsentTypes() const override { return ConsentType::Legal; }
    // An adult gets the general rule set; a child stays with the default one, or goes back to it.
    void SetUserUnderChildProtection(bool isUnderChildProtection) override;
    engine::Task<ConsentViewResult> Show() override;
    engine::Task<ConsentViewResult> ShowLegalConsentManagement() override;

    bool UsingAlternativeRuleSet();
    void ResetRuleSet();
    void ReinitializeConsent(const std::string& alternativeRuleSetId);

private:
    UsercentricsNativeProxyWrapper& Wrapper();

    std::shared_ptr<UsercentricsNativeProxyWrapper> wrapper_;
    PendingRequest<ConsentViewResult> show_;
};

}  // namespace Velmora::Privacy::Usercentrics
