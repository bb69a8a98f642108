/*
 * Builds the tester panel for consent: buttons that call the consent service, and two collapsible
 * sections that are cleared and written anew at each refresh. FillContent stores the service and
 * the elements, and the refresh methods depend on those references. Button requests, service
 * events and the country lookup all end in RefreshVisibleFoldouts, which rebuilds only what is
 * open, while opening a section refreshes it by itself. The list on screen and the copied text
 * share LegalLines, which takes names from a map file that is read once.
 */
#include "sdk/services/panels/ConsentFoldout.h"

#include <algorithm>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/os/Clipboard.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/privacy/ConsentService.h"
#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"
#include "sdk/services/privacy/legal/UsercentricsLocalization.h"

namespace Velmora::Privacy {
namespace {

using engine::Clock;
using engine::Format;
using TesterGUI::IElementFactory;
using Usercentrics::Configuration::UsercentricsConfigNode;

constexpr const char* kNothing = "—";
constexpr const char* kNotAvailable = "— n/a";

void AddHeader(IElementFactory& section, const std::string& text) {
    // The gap goes only between blocks, so the first header of a cleared section stays at the top.
    if (section.Content()->ChildCount() > 0) section.Content()->Add<engine::panels::Element>()->style.height = 6;
    section.AddLabel("<b>" + text + "</b>")->style.margin.top = 4;
}

// Ids and type names may hold angle brackets.
void AddLine(IElementFactory& section, const std::string& text) {
    section.AddLabel(text)->richText = false;
}

std::string OrNothing(const std::string& value) {
    return value.empty() ? kNothing : value;
}

std::string IdOf(const Consent& consent) {
    // All consents without an id share this placeholder, so they appear as one entry among the
    // unnamed ids of the copied list.
    return consent.ServiceIdentifier.empty() ? "<no-id>" : consent.ServiceIdentifier;
}

std::string StatusText(const Consent& consent) {
    return Format("{0} (contextFlags: {1})", engine::Value::Of(consent.Status).ToText(),
                  engine::Value::Of(consent.ContextFlags).ToText());
}

// Infers the ruleset from the answer on age instead of asking Usercentrics. While age is neither
// granted nor denied, the default id is shown, or the age restricted one if the default is empty.
// With an empty ruleSetId and "r1" as the age restricted id, the text is "Default / pending age
// (r1)".
std::string ActiveRuleset(const IConsentService& service) {
    const auto rules = UsercentricsConfigNode::Current();
    switch (service.FirstConsent(ConsentType::AgeCompliance).Status) {
        case ConsentStatus::Denied: return "Age restricted (" + OrNothing(rules->ageRestrictedRuleSetId) + ")";
        case ConsentStatus::Granted: return "General (" + OrNothing(rules->generalRuleSetId) + ")";
        default:
            return "Default / pending age (" +
                   OrNothing(rules->ruleSetId.empty() ? rules->ageRestrictedRuleSetId : rules->ruleSetId) + ")";
    }
}

// Call it only inside a catch block. It never returns an empty text, which LocationText relies on,
// because there an empty error means success.
std::string CurrentErrorText() {
    const std::string message = engine::CurrentExceptionText();
    return message.empty() ? "Unknown error." : message;
}

}  // namespace

void ConsentFoldout::FillContent(IElementFactory& factory) {
    const auto service = Core::GetService<IConsentService>();
    if (!service) {
        factory.AddLabel("IConsentService not available.");
        return;
    }
    // Kept for the button handlers and refreshes, which run long after this method has returned.
    // With no service the method has already left, and no button exists that could use the member.
    consentService_ = service.get();
    service->ConsentStatusChanged.Add(&factory, [this](auto&&...) { RefreshVisibleFoldouts(); });
    service->AskForConsentFailed.Add(&factory, [this](const std::string& error) {
        lastAskFailed_ = error;
        RefreshVisibleFoldouts();
    });

    factory.AddButton("Ask for consent (Legal)", [this] { AskForConsentLegalAsync(); });
    factory.AddButton("Open consent management", [this] { OpenConsentManagementAsync(); });
    factory.AddButton("Open / refresh consents list", [this] { ToggleConsentsList(); });
    factory.AddButton("Copy Legal list", [this] { CopyLegalListToClipboard(); });
    // The copy and refresh methods write to this label, so it must exist before a section can be
    // opened.
    lastRefreshLabel_ = factory.AddLabel("").get();
    lastRefreshLabel_->style.opacity = 0.8f;

    consents_ = AddSection(factory, "Consents", &ConsentFoldout::RefreshConsentsList);
    consents_->AddLabel("Press 'Open / refresh consents list' to load.");
    diagnostics_ = AddSection(factory, "Diagnostics", &ConsentFoldout::RefreshDiagnostics);
    // The exchange sets the flag and returns its old value, so filling the panel again does not
    // start a second lookup. The result stays in location_ for later openings.
    if (!std::exchange(usercentricsLocalizationRequested_, true)) LoadUsercentricsLocalizationAsync();
    // Diagnostics starts collapsed and RefreshVisibleFoldouts would pass over it, so its first
    // content is written directly.
    RefreshDiagnostics();
}

ConsentFoldout::Section ConsentFoldout::AddSection(IElementFactory& factory, const std::string& title,
                                                   void (ConsentFoldout::*refresh)()) {
    IElementFactory& section = factory.AddSubFactory(title);
    section.SetIsExpanded(false);
    // The member pointer ties each section to its own refresh. Content is rebuilt on opening, so a
    // section that missed updates while closed is current once it is seen.
    section.Foldout()->changed.Add(this, [this, refresh](bool isOpen) {
        if (isOpen) (this->*refresh)();
    });
    return &section;
}

void ConsentFoldout::AskForConsentLegalAsync() {
    // Drops the failure of an earlier attempt, so that Diagnostics does not show it beside the
    // outcome of this one.
    lastAskFailed_.clear();
    RefreshAfter(consentService_->AskForConsentAsync(ConsentType::Legal), "AskForConsentAsync(Legal)");
}

void ConsentFoldout::OpenConsentManagementAsync() {
    RefreshAfter(consentService_->OpenConsentManagementAsync(), "OpenConsentManagementAsync");
}

// Both parameters are taken by value because the coroutine outlives the call that started it, and
// references to the callers' temporaries would dangle after the first suspension. The callers drop
// the returned task, so a failed request has to be caught and reported here. Success and failure
// both go on to the refresh.
engine::Task<> ConsentFoldout::RefreshAfter(engine::Task<ConsentViewResult> request, std::string requestName) {
    try {
        co_await request;
    } catch (...) {
        lastAskFailed_ = CurrentErrorText();
        Log::ErrorFormat("[ConsentFoldout] {0} failed: {1}", requestName, lastAskFailed_);
    }
    RefreshVisibleFoldouts();
}

void ConsentFoldout::ToggleConsentsList() {
    if (consents_->IsExpanded()) {
        RefreshConsentsList();
    } else {
        // Opening the section sets off the handler from AddSection, which fills the list. An open
        // section would see no change, hence the direct refresh above.
        consents_->Foldout()->SetValue(true);
    }
    RefreshDiagnostics();
}

void ConsentFoldout::CopyLegalListToClipboard() {
    if (!consents_->IsExpanded()) return lastRefreshLabel_->SetText("Expand 'Consents' first to copy the Legal list.");
    // Brings the screen up to date first, so that it agrees with what is copied.
    RefreshConsentsList();

    const std::vector<Consent> consents = SortedLegalConsents();
    std::vector<std::string> lines = LegalLines();
    // The heading counts the consents, not the lines, because LegalLines returns a placeholder
    // line when there are none. An empty answer therefore reads "Legal consents (0)" followed by
    // that placeholder.
    lines.insert(lines.begin(),
                 Format("Legal consents ({0}) @ {1:yyyy-MM-dd HH:mm:ss}", consents.size(), Clock::Now()));
    // A set lists each missing id once and in sorted order, even if several consents carry it.
    std::set<std::string> unnamed;
    for (const Consent& consent : consents) {
        if (!LoadServiceMap().contains(IdOf(consent))) unnamed.insert(IdOf(consent));
    }
    // The leading line break leaves an empty line between the consents and this list.
    if (!unnamed.empty()) lines.emplace_back("\nNOT PROVIDED ids:");
    for (const std::string& id : unnamed) lines.push_back("- " + id);

    engine::Clipboard::SetText(engine::Join("\n", lines) + "\n");
    // Replaces the "Last refresh" text that RefreshConsentsList has just written to the same
    // label.
    lastRefreshLabel_->SetText(Format("Copied Legal list: {0:HH:mm:ss}", Clock::Now()));
}

void ConsentFoldout::RefreshVisibleFoldouts() {
    if (consents_ && consents_->IsExpanded()) RefreshConsentsList();
    if (diagnostics_ && diagnostics_->IsExpanded()) RefreshDiagnostics();
}

void ConsentFoldout::RefreshConsentsList() {
    if (!consents_ || !consentService_) return;
    IElementFactory& section = *consents_;
    const IConsentService& service = *consentService_;
    // The whole list is fetched, not FirstConsent, so that having no entry can be shown as a dash.
    const std::vector<Consent> identifier = service.GetConsents(ConsentType::AdvertisingIdentifier);

    section.Clear();
    AddHeader(section, "Summary");
    AddLine(section, Format("Legal consents: {0}", service.GetConsents(ConsentType::Legal).size()));
    AddLine(section, "Age Compliance: " + StatusText(service.FirstConsent(ConsentType::AgeCompliance)));
    AddLine(section, "Advertising Identifier: " + (identifier.empty() ? kNothing : StatusText(identifier.front())));
    AddLine(section, "Usercentrics country: " + LocationText(false));
    AddLine(section, "Usercentrics active ruleset: " + ActiveRuleset(service));
    AddHeader(section, "Legal: Service Name (Template ID)");
    for (const std::string& line : LegalLines()) AddLine(section, line);
    lastRefreshLabel_->SetText(Format("Last refresh: {0:HH:mm:ss}", Clock::Now()));
}

void ConsentFoldout::RefreshDiagnostics() {
    if (!diagnostics_ || !consentService_) return;
    IElementFactory& section = *diagnostics_;
    const IConsentService& service = *consentService_;
    // SupportedConsentTypes is read from the concrete class. With another implementation of the
    // interface the cast gives null and the line says "n/a".
    const auto* own = dynamic_cast<const ConsentService*>(&service);

    section.Clear();
    AddHeader(section, "Service");
    AddLine(section, "Implementation: " + DottedName(typeid(service)));
    AddLine(section, "supportedConsentTypes: " + (own ? ToString(own->SupportedConsentTypes()) : "n/a"));

    AddHeader(section, "Asked flags");
    for (const ConsentType kind : ConsentService::ConsentPriority) {
        AddLine(section, Format("DidAskForConsent({0}): {1}", ToString(kind), service.DidAskForConsent(kind)));
    }
    if (!lastAskFailed_.empty()) AddLine(section, "Last AskForConsentFailed: " + lastAskFailed_);

    const auto rules = UsercentricsConfigNode::Current();
    AddHeader(section, "Usercentrics");
    AddLine(section, "Location: " + LocationText(true));
    AddLine(section, "Active ruleset (best effort): " + ActiveRuleset(service));
    AddLine(section, "Default / legacy: " + OrNothing(rules->ruleSetId));
    AddLine(section, "General: " + OrNothing(rules->generalRuleSetId));
    AddLine(section, "Age restricted: " + OrNothing(rules->ageRestrictedRuleSetId));
    AddLine(section, "Alternative: " + OrNothing(rules->alternativeRuleSetId));
    ShowSetUp(section);
}

// Both lists come from the concrete ConsentService and its config node. If either is absent they
// stay empty, and addList prints the "n/a" line under each header, so the headers are there in
// every case.
void ConsentFoldout::ShowSetUp(IElementFactory& section) const {
    std::vector<std::string> views;
    std::vector<std::string> rows;
    if (const auto service = consentService_.As<ConsentService>(); service && service->ConfigNode()) {
        for (const auto& info : service->ConsentViewInfos()) {
            views.push_back("- " + ToString(info.consentType) + " => " + info.consentViewType->FullName());
        }
        for (const auto& row : service->ConfigNode()->consentTypeViewConfigurations) {
            rows.push_back(Format("- {0} | autoAsk={1} | view='{2}'", ToString(row.consentType),
                                  row.askForConsentAutomatically,
                                  row.consentViewTypeName.empty() ? "<empty>" : row.consentViewTypeName));
        }
    }
    const auto addList = [&](const char* header, const std::vector<std::string>& lines) {
        AddHeader(section, header);
        if (lines.empty()) AddLine(section, kNotAvailable);
        for (const std::string& line : lines) AddLine(section, line);
    };
    addList("Configured views (consentViewInfos)", views);
    addList("Config (consentTypeViewConfigurations)", rows);
}

// Either outcome sets location_, so the "loading..." text ends even when the lookup fails. The
// task is dropped by FillContent, which is why the exception is handled here.
engine::Task<> ConsentFoldout::LoadUsercentricsLocalizationAsync() {
    try {
        location_ = co_await Usercentrics::UsercentricsLocalization::GetCountryAndRegion();
    } catch (...) {
        location_.emplace(CurrentErrorText());
        Log::WarningFormat("[ConsentFoldout] Failed to get Usercentrics localization: {0}", location_->error);
    }
    RefreshVisibleFoldouts();
}

// The order of the tests matters: no result yet, then an error, then the codes. With country "US"
// and region "CA" the text is "US / CA" if withRegion is set and "US" otherwise. An empty country
// alone gives a dash.
std::string ConsentFoldout::LocationText(bool withRegion) const {
    if (!location_) return "loading...";
    if (!location_->error.empty()) return "error (" + location_->error + ")";
    if (withRegion && !location_->regionCode.empty()) return location_->countryCode + " / " + location_->regionCode;
    return OrNothing(location_->countryCode);
}

const StringMap& ConsentFoldout::LoadServiceMap() {
    if (serviceNameById_) return *serviceNameById_;
    // The map is created before the file is read, so a missing file is remembered as an empty map
    // and its warning is logged once. Later calls return at the line above.
    StringMap& names = serviceNameById_.emplace();
    const std::string text = engine::Resources::ReadText(std::string(ServiceMapResourcePath) + ".map").value_or("");
    if (text.empty())
        Log::WarningFormat("[ConsentFoldout] Service map not found or empty: Resources/{0}.map",
                           ServiceMapResourcePath);

    for (const std::string& line : engine::SplitLines(text)) {
        // Only the first bar separates, so "a1 | Maps|EU" maps "a1" to "Maps|EU". Lines without a
        // bar, with an empty half or with an id that starts with '#' are skipped, and a repeated
        // id keeps its last name.
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        const std::string id = engine::Trim(line.substr(0, bar));
        const std::string name = engine::Trim(line.substr(bar + 1));
        if (!id.empty() && !name.empty() && !id.starts_with('#')) names[id] = name;
    }
    return names;
}

std::vector<Consent> ConsentFoldout::SortedLegalConsents() const {
    std::vector<Consent> consents = consentService_->GetConsents(ConsentType::Legal);
    // Ordering by id keeps the list steady between refreshes. The stable sort leaves consents with
    // equal ids in the order the service gave them.
    std::ranges::stable_sort(consents, {}, &Consent::ServiceIdentifier);
    return consents;
}

std::vector<std::string> ConsentFoldout::LegalLines() {
    const StringMap& names = LoadServiceMap();
    std::vector<std::string> lines;
    for (const Consent& consent : SortedLegalConsents()) {
        const auto name = names.find(IdOf(consent));
        // An id "a1" that the map calls "Maps" gives "Maps (a1) => " and then the status. An
        // unknown id keeps its line, with "NOT PROVIDED" as the name.
        lines.push_back(Format("{0} ({1}) => {2}", name == names.end() ? "NOT PROVIDED" : name->second, IdOf(consent),
                               StatusText(consent)));
    }
    // The result is never empty, so callers that need the number of consents must count the
    // consents themselves.
    if (lines.empty()) lines.emplace_back("— (no legal consents returned)");
    return lines;
}

}  // namespace Velmora::Privacy
