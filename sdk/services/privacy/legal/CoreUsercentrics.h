#pragma once

#include <memory>
#include <string>

namespace Velmora::Privacy::Usercentrics {

// The bridge to the consent-management platform, which owns the screens and keeps the user's choices.
class CoreUsercentrics {
public:
    // Each request is answered by exactly one call, on any thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        // {"consents": [{"templateId": "...", "status": true}], "shouldCollectConsent": false}
        virtual void ResponseReceived(const std::string& json) = 0;
        virtual void ResponseFailed(const std::string& error) = 0;
        virtual void GetLocalizationSucceeded(const std::string& countryCode, const std::string& regionCode) = 0;
        virtual void GetLocalizationFailed(const std::string& error) = 0;
    };

    virtual ~CoreUsercentrics() = default;

    virtual void ShowFirstLayerIfNeeded(std::shared_ptr<Listener> listener, bool pauseEngine, int popupLayout,
                                        bool forceDisplay) = 0;
    virtual void ShowSecondLayer(std::shared_ptr<Listener> listener, bool pauseEngine) = 0;
    virtual void CheckCountryAndRegion(std::shared_ptr<Listener> listener) = 0;

    virtual void Reinitialize(const std::string& ruleSetId) = 0;
    virtual bool UsingAlternativeRuleSet() = 0;
    virtual void ResetRuleSet() = 0;
};

}  // namespace Velmora::Privacy::Usercentrics
