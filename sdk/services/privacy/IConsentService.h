#pragma once

#include "engine/async/Task.h"
#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/privacy/Consent.h"

namespace Velmora::Privacy {

// Asks the user for consent, and tells the other modules what was decided.
class IConsentService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IConsentService>& type);

    // Takes a single kind.
    virtual std::vector<Consent> GetConsents(ConsentType consentType) const = 0;
    // The first of them, or a default record.
    Consent FirstConsent(ConsentType consentType) const {
        const std::vector<Consent> consents = GetConsents(consentType);
        return consents.empty() ? Consent() : consents.front();
    }
    virtual ConsentStatus GetConsentStatus(const std::string& serviceId) const = 0;
    // Whether all of the given kinds were asked, whatever came of it.
    virtual bool DidAskForConsent(ConsentType consentType) const = 0;

    virtual engine::Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
    // Lets the user revise the legal consents.
    virtual engine::Task<ConsentViewResult> OpenConsentManagementAsync() = 0;

    // Once for each kind that an ask settled. A view that fails raises AskForConsentFailed instead.
    engine::Delegate<ConsentType> ConsentChanged;
    engine::Delegate<ConsentType, const std::string& /*serviceId*/, ConsentStatus> ConsentStatusChanged;
    engine::Delegate<const std::string& /*error*/> AskForConsentFailed;
};

// A module that derives a consent flag of its own, for which others may wait.
class IConsentConsumer {
public:
    virtual ~IConsentConsumer() = default;
    virtual bool HasConsent() const = 0;
    virtual bool HasAskedForConsent() const = 0;

    engine::Delegate<bool> HasConsentChanged;
};

}  // namespace Velmora::Privacy
