#pragma once

#include <optional>

#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"
#include "sdk/services/EventData.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/privacy/legal/UsercentricsNativeProxyWrapper.h"

namespace Velmora::Privacy {

// Asks for consent, lists what was answered, and shows how the consent service is set up.
class ConsentFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    // Lines of "id|name", in a file that ends in ".map".
    static constexpr const char* ServiceMapResourcePath = "TesterGUIFoldouts/consent_service";

    std::string Name() const override { return "Consent"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;

private:
    using Section = engine::Ref<TesterGUI::IElementFactory>;

    Section AddSection(TesterGUI::IElementFactory& factory, const std::string& title,
                       void (ConsentFoldout::*refresh)());

    // Buttons
    void AskForConsentLegalAsync();
    void OpenConsentManagementAsync();
    engine::Task<> RefreshAfter(engine::Task<ConsentViewResult> request, std::string requestName);
    void ToggleConsentsList();
    void CopyLegalListToClipboard();

    // These do nothing once the overlay is closed.
    void RefreshVisibleFoldouts();
    void RefreshConsentsList();
    void RefreshDiagnostics();
    void ShowSetUp(TesterGUI::IElementFactory& section) const;

    engine::Task<> LoadUsercentricsLocalizationAsync();
    const StringMap& LoadServiceMap();
    std::vector<Consent> SortedLegalConsents() const;
    std::vector<std::string> LegalLines();
    std::string LocationText(bool withRegion) const;

    engine::Ref<IConsentService> consentService_;
    Section consents_;
    Section diagnostics_;
    engine::Ref<engine::panels::Label> lastRefreshLabel_;
    std::string lastAskFailed_;
    std::optional<StringMap> serviceNameById_;
    bool usercentricsLocalizationRequested_ = false;
    std::optional<Usercentrics::UsercentricsLocalizationResult> location_;  // none while it loads
};

}  // namespace Velmora::Privacy
