/*
 * Builds a list of consent views from the configuration, shows them in priority order and spreads
 * their answers. Set-up merges the rows into one entry for each view class and may then start an
 * ask by itself. An ask runs the matching views in turn, passes a known age result to the later
 * ones, and gathers the records. ApplyConsentChange then stores them and raises the delegates, and
 * the management screen for legal consent ends in that same step. The getters read this stored
 * state, except that the advertising status is worked out on demand.
 */
#include "sdk/services/privacy/ConsentService.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"

namespace Velmora::Privacy {
namespace {

using engine::Task;
using enum ConsentType;

constexpr const char* kName = "ConsentService";
constexpr const char* kNodeName = "ConsentConfigNode";
constexpr const char* kAsk = "AskForConsentAsync";
constexpr const char* kManage = "OpenConsentManagementAsync";

// Gives the place of the first priority kind that the view covers, so a view for several kinds
// ranks by its most urgent one: Legal with AgeCompliance gives 0, AdvertisingIdentifier alone
// gives 2. A view without kinds gives 3 and sorts last.
auto PriorityIndex(const ConsentService::ConsentViewInfo& info) {
    const auto& order = ConsentService::ConsentPriority;
    return std::ranges::find_if(order, [&](ConsentType kind) { return Overlap(kind, info.consentType); }) -
           order.begin();
}

std::string ViewName(const ConsentService::ConsentViewInfo& info) {
    return std::string(info.consentViewType->Name());
}

// An error hides any records that came with it. An empty list is a valid result and gives empty
// text.
std::string Description(const ConsentViewResult& result) {
    if (!result.Error.empty()) return "an error: '" + result.Error + "'.";
    if (!result.Consents) return "invalid empty result.";

    std::string text;
    for (const Consent& record : *result.Consents) {
        text +=
            engine::Format("\ntype={0} service={1} status={2} contextFlags={3}", ToString(record.Type),
                           record.ServiceIdentifier.empty() ? "none" : record.ServiceIdentifier,
                           engine::Value::Of(record.Status).ToText(), engine::Value::Of(record.ContextFlags).ToText());
    }
    return text;
}

// Without an age record this is a default Consent, whose Unknown status makes PassOnAge do
// nothing.
Consent FirstAgeRecord(const std::vector<Consent>& records) {
    const auto found = std::ranges::find(records, AgeCompliance, &Consent::Type);
    return found == records.end() ? Consent() : *found;
}

// Tells a view about the age result before it is shown: Denied becomes true and Granted becomes
// false. A view that asks for age itself is not told, and neither is one for which the status is
// still Unknown or Unavailable.
void PassOnAge(IConsentView& view, ConsentType viewKinds, const Consent& age) {
    const bool isChild = age.Status == ConsentStatus::Denied;
    if (Overlap(viewKinds, AgeCompliance) || (!isChild && age.Status != ConsentStatus::Granted)) return;
    Log::InfoFormat("{0} {1}::{2} type={3} userUnderChildProtection={4} ageComplianceStatus={5} contextFlags={6}",
                    kName, kAsk, "SetUserUnderChildProtection", ToString(viewKinds), isChild, age.Status,
                    age.ContextFlags);
    view.SetUserUnderChildProtection(isChild);
}

}  // namespace

void ConsentService::Describe(engine::TypeBuilder<ConsentService>& type) {
    // The list of required services is empty; AdvertisingIdentifierStatus looks up the identifier
    // service when called and copes with a null.
    type.Base<CoreService, IConsentService>().Attribute(RequiredServices<>());
}

std::shared_ptr<IConsentView> ConsentService::ConsentViewInfo::CreateInstance() const {
    // Checked before the instance is made, so that a wrongly configured class is reported by its
    // full name.
    if (!consentViewType->IsA(engine::TypeOf<IConsentView>())) {
        throw InvalidOperationException(consentViewType->FullName() + " is not a consent view.");
    }
    return ReflectionUtility::CreateInstance(consentViewType).Share<IConsentView>();
}

// The views must be collected before the automatic ask, which checks its kinds against
// supportedConsentTypes_. Without the configuration key that set stays None, and a later ask for
// any kind is refused as unsupported.
void ConsentService::OnInitialize() {
    configNode_ = Core::Config()->GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::ConfigKey);
    if (!Core::Config()->ContainsKey(ConsentConfigNode::ConfigKey)) {
        return Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", kNodeName, kName);
    }
    CreateViewsInfos();
    AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize() {
    // Entries left here would be merged with the new rows by AddViewInfo if the service were
    // initialised again.
    consentViewInfos_.clear();
    supportedConsentTypes_ = didAskForConsent_ = None;
}

void ConsentService::CreateViewsInfos() {
    for (const ConsentTypeViewConfiguration& row : configNode_->consentTypeViewConfigurations) AddViewInfo(row);
    // The sort is stable, so views of equal rank keep the order of their configuration rows.
    std::ranges::stable_sort(consentViewInfos_, {}, &PriorityIndex);

    Log::Info([&] {
        std::vector<std::string> views;
        for (const auto& info : consentViewInfos_) views.push_back(ToString(info.consentType) + ":" + ViewName(info));
        return engine::Concat(kName, " CreateViewsInfos supportedConsentTypes=", ToString(supportedConsentTypes_),
                              " views=", views.empty() ? "none" : engine::Join(", ", views));
    });
}

// Rows that name the same class share one entry: Legal (1) and AdvertisingIdentifier (2) on one
// view give a single entry with 3, so the view is shown once for both. A row with no view, or with
// an unknown one, adds nothing to the supported kinds.
void ConsentService::AddViewInfo(const ConsentTypeViewConfiguration& row) {
    if (row.consentViewTypeName.empty()) {
        return Log::InfoFormat("{0} {1} consent type '{2}' has no configured view and will not be supported by '{3}'.",
                               kName, "CreateViewsInfos", ToString(row.consentType), kAsk);
    }
    const engine::Type* viewType = ReflectionUtility::GetTypeIncludingFormerNames(row.consentViewTypeName);
    if (!viewType) {
        return Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", kName, row.consentViewTypeName,
                                kNodeName);
    }
    auto info = std::ranges::find(consentViewInfos_, viewType, &ConsentViewInfo::consentViewType);
    // The iterator is taken from insert, because growing the vector can invalidate the old one.
    if (info == consentViewInfos_.end()) info = consentViewInfos_.insert(info, {viewType});
    info->consentType = info->consentType | row.consentType;
    supportedConsentTypes_ = supportedConsentTypes_ | row.consentType;
}

void ConsentService::AskForConsentAutomatically() {
    constexpr const char* kStep = "AskForConsentAutomatically";
    Log::InfoFormat("{0} {1}", kName, kStep);
    const auto& rows = configNode_->consentTypeViewConfigurations;
    if (std::ranges::none_of(rows, &ConsentTypeViewConfiguration::askForConsentAutomatically)) {
        return Log::InfoFormat("{0} {1} no consent types are configured for automatic ask.", kName, kStep);
    }

    // The automatic rows are joined into one request, so that a single run keeps the priority
    // order and hands the age result on.
    ConsentType kinds = None;
    for (const ConsentTypeViewConfiguration& row : rows) {
        if (!row.askForConsentAutomatically) continue;
        if (row.consentViewTypeName.empty()) {
            Log::InfoFormat("{0} {1} skipping automatic ask for type '{2}' because consent view is not configured.",
                            kName, kStep, ToString(row.consentType));
        } else {
            kinds = kinds | row.consentType;
        }
    }
    Log::InfoFormat("{0} {1} automatic ask types '{2}'.", kName, kStep, ToString(kinds));
    // The returned task is not kept. The outcome reaches others through the delegates and the
    // stored records.
    if (kinds != None) AskForConsentAsync(kinds);
}

// Takes exactly one kind; a combination or None logs a warning and gives an empty list. Age gives
// one record even before an answer, with status Unknown, while Legal may give none or one for each
// service.
std::vector<Consent> ConsentService::GetConsents(ConsentType consentType) const {
    std::vector<Consent> records;
    if (consentType == AdvertisingIdentifier) {
        records.emplace_back(AdvertisingIdentifier, AdvertisingIdentifierStatus());
    } else if (consentType == AgeCompliance) {
        records.push_back(ageComplianceConsent_);
    } else if (consentType == Legal) {
        for (const auto& [serviceId, record] : consents_) {
            // The map takes records of other kinds too if they carry a service identifier, hence
            // the filter.
            if (record.Type == Legal) records.push_back(record);
        }
    } else {
        Log::WarningFormat("{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
                           kName, "GetConsents", "consentType");
    }
    return records;
}

// The checks run from strongest to weakest. With no row that gives this kind a view by itself the
// status is Unavailable, then a denied age check overrules whatever the identifier service has
// cached, and a missing service leaves Unknown.
ConsentStatus ConsentService::AdvertisingIdentifierStatus() const {
    const auto asksIt = [](const ConsentTypeViewConfiguration& row) {
        return row.consentType == AdvertisingIdentifier && !row.consentViewTypeName.empty();
    };
    // The node is null until OnInitialize has run.
    if (!configNode_ || std::ranges::none_of(configNode_->consentTypeViewConfigurations, asksIt)) {
        return ConsentStatus::Unavailable;
    }
    if (ageComplianceConsent_.Status == ConsentStatus::Denied) return ConsentStatus::Denied;
    const auto identifier = Core::GetService<IAdvertisingIdService>();
    return identifier ? identifier->GetCachedConsentStatus() : ConsentStatus::Unknown;
}

ConsentStatus ConsentService::GetConsentStatus(const std::string& serviceId) const {
    const Consent* record = consents_.Find(serviceId);
    return record ? record->Status : ConsentStatus::Unknown;
}

bool ConsentService::DidAskForConsent(ConsentType consentType) const {
    // Removes the kinds already asked and looks for a rest: asking about 5 when 1 was asked leaves
    // 4, so the answer is false. None is excluded first, since it would leave no rest and count as
    // asked.
    return consentType != None && !Overlap(Without(consentType, didAskForConsent_), All);
}

Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
    // One unsupported kind refuses the whole request before a view opens: 5 against a supported
    // set of 1 leaves 4. A request for None passes, matches no view and ends as a success with an
    // empty list.
    if (const ConsentType unsupported = Without(consentType, supportedConsentTypes_); unsupported != None) {
        Log::ErrorFormat(
            "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure consent "
            "views for missing types in '{4}'.",
            kName, kAsk, ToString(unsupported), ToString(supportedConsentTypes_), kNodeName);
        co_return Fail("Unable to ask for consent. Unsupported consent type.");
    }

    std::vector<Consent> records;
    ConsentViewResult::Errors errors;
    ConsentType answered = None;
    // Starts from the stored result, so a later ask for Legal alone still tells its view what an
    // earlier age check found.
    Consent age = ageComplianceConsent_;
    // A copy, since the service may be deinitialised while a view is open.
    for (const ConsentViewInfo& info : std::vector(consentViewInfos_)) {
        // One shared kind is enough. The view then runs for its whole set, so a request for Legal
        // can also settle the other kinds of that view.
        if (!Overlap(info.consentType, consentType)) continue;
        Log::InfoFormat("{0} {1} for type {2} using view {3}.", kName, kAsk, ToString(info.consentType),
                        ViewName(info));
        const auto view = info.CreateInstance();
        // Compares the view's whole configured set, not just the requested part: a view configured
        // for 3 that supports 1 fails even when 1 was requested.
        if (Without(info.consentType, view->SupportedConsentTypes()) != None) {
            Log::ErrorFormat(
                "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix "
                "configuration in '{5}'.",
                kName, kAsk, ViewName(info), ToString(Without(consentType, view->SupportedConsentTypes())),
                ToString(consentType), kNodeName);
            co_return Fail("Configuration error. Invalid consent type for view.");
        }
        PassOnAge(*view, info.consentType, age);

        const ConsentViewResult result = co_await ShowView(info, view);
        if (!result.Error.empty()) {
            errors[info.consentType] = result.Error;
            // A failed view does not stop the others. Its kinds stay out of answered, so it causes
            // no ConsentChanged for them.
            continue;
        }
        // Age views sort first, so this is set before the remaining views reach PassOnAge.
        // ShowView returns either an error or a list, which is why Consents can be dereferenced
        // here.
        if (Overlap(info.consentType, AgeCompliance)) age = FirstAgeRecord(*result.Consents);
        records.insert(records.end(), result.Consents->begin(), result.Consents->end());
        answered = answered | info.consentType;
    }

    // Runs after the last view, and also when some failed, so that the answers of the successful
    // ones are kept. The caller may then get an error and records together.
    ApplyConsentChange(records, answered);
    if (errors.empty()) co_return ConsentViewResult(records);
    co_return ConsentViewResult(records, "Error while showing consents in at least one consent view.", errors);
}

// Both parameters are taken by value, so the coroutine owns them while the view is open.
Task<ConsentViewResult> ConsentService::ShowView(ConsentViewInfo info, std::shared_ptr<IConsentView> view) {
    ConsentViewResult result;
    try {
        result = co_await view->Show();
    } catch (...) {
        constexpr const char* kThrown = "Exception while showing consent view.";
        Log::ErrorFormat("{0} {1}::{2} {3} view={4} exception={5}", kName, kAsk, "Show", kThrown, ViewName(info),
                         engine::CurrentExceptionText());
        co_return Fail(kThrown);
    }
    Log::InfoFormat("{0} {1} for type {2} using view {3}. Result is {4}", kName, kAsk, ToString(info.consentType),
                    ViewName(info), [&] { return Description(result); });

    if (!result.Error.empty()) {
        // An error reported by the view still counts as having asked. An exception or a result
        // without a list does not.
        didAskForConsent_ = didAskForConsent_ | info.consentType;
        co_return Fail(result.Error);
    }
    if (result.Consents) co_return result;
    constexpr const char* kMissing = "Consent view returned invalid result: consents are missing.";
    Log::ErrorFormat("{0} {1}::{2} {3} view={4}", kName, kAsk, "Show", kMissing, ViewName(info));
    co_return Fail(kMissing);
}

// Raises AskForConsentFailed before the caller gets the result, so a listener hears of a failed
// view while later views may still be waiting their turn.
ConsentViewResult ConsentService::Fail(std::string error) const {
    AskForConsentFailed(error);
    return ConsentViewResult(std::move(error));
}

// Stores first and announces afterwards: ConsentChanged waits until the records are in place, so
// its listeners can read the complete new state. ConsentStatusChanged is raised earlier, record by
// record.
void ConsentService::ApplyConsentChange(const std::vector<Consent>& records, ConsentType answered) {
    std::vector<ConsentType> changed;
    const auto note = [&](ConsentType kind) {
        didAskForConsent_ = didAskForConsent_ | kind;
        // Keeps a kind from being announced twice: legal records for three services lead to three
        // ConsentStatusChanged calls but one ConsentChanged.
        if (std::ranges::count(changed, kind) == 0) changed.push_back(kind);
    };

    for (const Consent& record : records) {
        note(record.Type);
        if (record.Type == AgeCompliance) {
            ageComplianceConsent_ = record;
            Log::InfoFormat("{0} {1} updated AgeCompliance consent. status={2} contextFlags={3}", kName,
                            "ApplyConsentChange", record.Status, record.ContextFlags);
            // Age has its own field and raises no ConsentStatusChanged.
            continue;
        }
        // The identifier is the key, so a new record replaces the old one for that service. A
        // record without one is announced but not stored here.
        if (!record.ServiceIdentifier.empty()) consents_[record.ServiceIdentifier] = record;
        ConsentStatusChanged(record.Type, record.ServiceIdentifier, record.Status);
    }
    for (const ConsentType kind : ConsentPriority) {
        if (Overlap(kind, answered)) note(kind);
    }
    for (const ConsentType kind : changed) ConsentChanged(kind);
}

Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    // The match is exact, so a view that combines Legal with another kind is not found.
    const auto found = std::ranges::find(consentViewInfos_, Legal, &ConsentViewInfo::consentType);
    if (found == consentViewInfos_.end()) {
        constexpr const char* kNoView = "Unable to open consent management: legal consent view is not configured.";
        Log::ErrorFormat("{0} {1} {2} supportedConsentTypes={3}", kName, kManage, kNoView,
                         ToString(supportedConsentTypes_));
        co_return ConsentViewResult(kNoView);
    }

    // Copied before the await, since found points into a vector that OnDeinitialize may clear
    // while the screen is open.
    const std::string viewName = ViewName(*found);
    Log::InfoFormat("{0} {1} opening Legal consent management using view {2}.", kName, kManage, viewName);
    const auto view = found->CreateInstance();
    const ConsentViewResult result = co_await view->ShowLegalConsentManagement();
    Log::InfoFormat("{0} {1} Legal consent management result is {2}", kName, kManage,
                    [&] { return Description(result); });

    if (!result.Error.empty()) {
        Log::ErrorFormat("{0} {1} Legal consent management failed. view={2} error={3}", kName, kManage, viewName,
                         result.Error);
        co_return result;
    }
    if (!result.Consents) {
        constexpr const char* kMissing = "Legal consent management returned invalid result: consents are missing.";
        Log::ErrorFormat("{0} {1}::{2} {3} view={4}", kName, kManage, "ShowLegalConsentManagement", kMissing, viewName);
        co_return ConsentViewResult(kMissing);
    }
    // Legal is passed as answered, so it is announced as changed even if the list is empty.
    ApplyConsentChange(*result.Consents, Legal);
    co_return result;
}

}  // namespace Velmora::Privacy
