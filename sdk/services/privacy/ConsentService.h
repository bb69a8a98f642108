#pragma once

#include <array>

#include "sdk/foundation/collections/OrderedMap.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/privacy/ConsentConfigNode.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/privacy/IConsentView.h"

namespace engine {
class Type;
}

namespace Velmora::Privacy {

// Runs the configured consent views one after another and keeps what they answer, in memory only: every start asks
// again, and each view decides whether the user sees anything.
class ConsentService : public CoreService, public IConsentService {
public:
    // One view class, and all the kinds that the configuration gives it.
    struct ConsentViewInfo {
        std::shared_ptr<IConsentView> CreateInstance() const;

        const engine::Type* consentViewType = nullptr;
        ConsentType consentType = ConsentType::None;
    };
    // Age comes first, since it changes what the other views may ask.
    static constexpr std::array ConsentPriority = {ConsentType::AgeCompliance, ConsentType::Legal,
                                                   ConsentType::AdvertisingIdentifier};

    static void Describe(engine::TypeBuilder<ConsentService>& type);

    std::vector<Consent> GetConsents(ConsentType consentType) const override;
    ConsentStatus GetConsentStatus(const std::string& serviceId) const override;
    bool DidAskForConsent(ConsentType consentType) const override;
    engine::Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
    engine::Task<ConsentViewResult> OpenConsentManagementAsync() override;

    // The set-up, for diagnostics
    ConsentType SupportedConsentTypes() const { return supportedConsentTypes_; }
    const std::vector<ConsentViewInfo>& ConsentViewInfos() const { return consentViewInfos_; }
    const std::shared_ptr<ConsentConfigNode>& ConfigNode() const { return configNode_; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void CreateViewsInfos();
    void AddViewInfo(const ConsentTypeViewConfiguration& row);
    void AskForConsentAutomatically();

    // Gives a result with either an error, which has been announced, or records.
    engine::Task<ConsentViewResult> ShowView(ConsentViewInfo info, std::shared_ptr<IConsentView> view);
    ConsentViewResult Fail(std::string error) const;
    // The kinds that were answered count as changed even if no record is of that kind.
    void ApplyConsentChange(const std::vector<Consent>& records, ConsentType answered);
    ConsentStatus AdvertisingIdentifierStatus() const;

    std::shared_ptr<ConsentConfigNode> configNode_;
    std::vector<ConsentViewInfo> consentViewInfos_;
    ConsentType supportedConsentTypes_ = ConsentType::None;
    ConsentType didAskForConsent_ = ConsentType::None;
    OrderedMap<std::string, Consent> consents_;
    Consent ageComplianceConsent_{ConsentType::AgeCompliance, ConsentStatus::Unknown};
};

}  // namespace Velmora::Privacy
