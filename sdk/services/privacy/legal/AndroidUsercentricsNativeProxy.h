#pragma once

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/privacy/legal/CoreUsercentrics.h"
#include "sdk/services/privacy/legal/UsercentricsNativeProxyWrapper.h"

namespace Velmora::Privacy::Usercentrics {

// The platform's answer to a show.
struct UsercentricsConsentResult {
    struct ServiceConsent {
        static void Describe(engine::TypeBuilder<ServiceConsent>& type);
        std::string templateId;
        bool status = false;
    };

    static void Describe(engine::TypeBuilder<UsercentricsConsentResult>& type);
    ConsentViewResult ToConsentViewResult() const;

    std::vector<ServiceConsent> consents;
    bool shouldCollectConsent = false;
};

// Calls the bridge with the configured options, and brings its answers to the main thread.
class AndroidUsercentricsNativeProxy final : public CoreUsercentrics::Listener,
                                             public std::enable_shared_from_this<AndroidUsercentricsNativeProxy> {
public:
    using ShowCallback = UsercentricsNativeProxyWrapper::ShowCallback;
    using LocalizationCallback = UsercentricsNativeProxyWrapper::LocalizationCallback;

    void ShowFirstLayerIfNeeded(ShowCallback callback);
    void ShowSecondLayer(ShowCallback callback);
    void CheckCountryAndRegion(LocalizationCallback callback);
    void ReinitializeConsent(const std::string& ruleSetId);
    bool UsingAlternativeRuleSet();
    void ResetRuleSet();

    void ResponseReceived(const std::string& json) override;
    void ResponseFailed(const std::string& error) override;
    void GetLocalizationSucceeded(const std::string& countryCode, const std::string& regionCode) override;
    void GetLocalizationFailed(const std::string& error) override;

private:
    ShowCallback showCallback_;
    LocalizationCallback localizationCallback_;
};

class AndroidUsercentricsNativeProxyWrapper final : public UsercentricsNativeProxyWrapper {
public:
    static void Describe(engine::TypeBuilder<AndroidUsercentricsNativeProxyWrapper>& type);

    void ShowFirstLayerIfNeeded(ShowCallback callback) override;
    void ShowSecondLayer(ShowCallback callback) override;
    void ReinitializeConsent(const std::string& alternativeRuleSetId) override;
    bool UsingAlternativeRuleSet() override;
    void ResetRuleSet() override;
    void CheckCountryAndRegion(LocalizationCallback localizationCallback) override;

private:
    AndroidUsercentricsNativeProxy& ProxyFor(const char* operation) const;

    std::shared_ptr<AndroidUsercentricsNativeProxy> proxy_ = std::make_shared<AndroidUsercentricsNativeProxy>();
};

}  // namespace Velmora::Privacy::Usercentrics
