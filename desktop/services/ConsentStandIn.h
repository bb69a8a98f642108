#pragma once

#include <optional>
#include <vector>

#include "desktop/services/ConsentScreen.h"
#include "sdk/services/privacy/legal/CoreUsercentrics.h"

namespace desktop {

// Stands in for the consent-management platform. The choices have a file of their own, so they outlast a game reset.
class ConsentStandIn final : public Velmora::Privacy::Usercentrics::CoreUsercentrics {
public:
    static void Describe(engine::TypeBuilder<ConsentStandIn>& type);

    void ShowFirstLayerIfNeeded(std::shared_ptr<Listener> listener, bool pauseEngine, int popupLayout,
                                bool forceDisplay) override;
    void ShowSecondLayer(std::shared_ptr<Listener> listener, bool pauseEngine) override;
    void CheckCountryAndRegion(std::shared_ptr<Listener> listener) override;

    // Every rule set asks the same here.
    void Reinitialize(const std::string& ruleSetId) override;
    bool UsingAlternativeRuleSet() override { return usingAlternativeRuleSet_; }
    void ResetRuleSet() override;

private:
    void Ask(std::shared_ptr<Listener> listener, ConsentScreen::Request request);

    // Those who asked while the screen is open all get its answer.
    std::vector<std::shared_ptr<Listener>> waiting_;
    bool usingAlternativeRuleSet_ = false;
};

}  // namespace desktop
