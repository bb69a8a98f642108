#pragma once

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/privacy/IConsentView.h"

namespace Velmora::Privacy {

// Reports the device's ad-tracking setting as consent. A child's is denied without asking.
class AdvertisingIdentifierConsentView final : public IConsentView {
public:
    static void Describe(engine::TypeBuilder<AdvertisingIdentifierConsentView>& type);

    ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
    bool SupportsConsentManagement() const { return false; }
    void SetUserUnderChildProtection(bool isUnderChildProtection) override {
        underChildProtection_ = isUnderChildProtection;
    }
    engine::Task<ConsentViewResult> Show() override;

private:
    bool underChildProtection_ = false;
};

}  // namespace Velmora::Privacy
