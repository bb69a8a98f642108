#pragma once

#include <functional>

#include "sdk/services/privacy/Consent.h"

namespace Velmora::Privacy::Usercentrics {

// Where the user is, or why that is not known.
struct UsercentricsLocalizationResult {
    UsercentricsLocalizationResult(std::string country, std::string region)
        : countryCode(std::move(country)), regionCode(std::move(region)) {}
    explicit UsercentricsLocalizationResult(std::string errorMessage) : error(std::move(errorMessage)) {}

    std::string countryCode;
    std::string regionCode;
    std::string error;
};

// The consent-management platform as the views see it. Callbacks come on the main thread.
class UsercentricsNativeProxyWrapper {
public:
    using ShowCallback = std::function<void(const ConsentViewResult&)>;
    using LocalizationCallback = std::function<void(const UsercentricsLocalizationResult&)>;

    virtual ~UsercentricsNativeProxyWrapper() = default;

    virtual void ShowFirstLayerIfNeeded(ShowCallback callback) = 0;
    virtual void ShowSecondLayer(ShowCallback callback) = 0;
    virtual void ReinitializeConsent(const std::string& alternativeRuleSetId) = 0;
    virtual bool UsingAlternativeRuleSet() = 0;
    virtual void ResetRuleSet() = 0;
    virtual void CheckCountryAndRegion(LocalizationCallback localizationCallback) = 0;
};

}  // namespace Velmora::Privacy::Usercentrics
