#pragma once

#include <optional>

#include "sdk/services/privacy/IConsentView.h"
#include "sdk/services/privacy/age/UserAgeRangeConfigNode.h"
#include "sdk/services/privacy/age/UserAgeRangeNativeProxy.h"

namespace Velmora::Privacy::UserAgeRange {

// Decides whether the user is as old as the law of the place requires. Where no regulation applies, nobody is asked.
class UserAgeRangeConsentView final : public IConsentView {
public:
    static void Describe(engine::TypeBuilder<UserAgeRangeConsentView>& type);

    ConsentType SupportedConsentTypes() const override { return ConsentType::AgeCompliance; }
    void SetUserUnderChildProtection(bool isUnderChildProtection) override;
    // One check runs at a time in the whole process.
    engine::Task<ConsentViewResult> Show() override;

    // The rules. Codes are upper case.
    static std::optional<UserAgeRangeRegulation> TryGetRegulation(const UserAgeRangeConfigNode& configNode,
                                                                  std::string_view countryCode,
                                                                  std::string_view regionCode);
    static Consent CreateConsent(const UserAgeRangeRegulation& regulation, const UserAgeRangeResult& ageRangeResult);
    static ConsentStatus GetConsentStatus(const UserAgeRangeRegulation& regulation, UserAgeRangeStatus ageRangeStatus);
    static ConsentContextFlags GetContextFlags(UserAgeRangeStatus ageRangeStatus, ConsentStatus consentStatus);
};

}  // namespace Velmora::Privacy::UserAgeRange
