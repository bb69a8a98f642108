/*
 * Settles age compliance by finding the user's place, looking up the age rule for it and, where
 * the platform demands verification, asking the platform. Places without a rule, and platforms
 * that need no verification, are granted without a question. The answer is then turned into one
 * consent record by CreateConsent, whose helpers choose the status and the context flag. A request
 * shared by all instances keeps track of the question that is open.
 */
#include "sdk/services/privacy/age/UserAgeRangeConsentView.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/privacy/PendingRequest.h"
#include "sdk/services/privacy/legal/UsercentricsLocalization.h"

namespace Velmora::Privacy::UserAgeRange {
namespace {

constexpr const char* kName = "UserAgeRangeConsentView";

// Static, because the consent service makes a new view for every ask, and a member could not show
// that another instance is still waiting.
engine::Static<PendingRequest<UserAgeRangeResult>> ageCheck;

}  // namespace

void UserAgeRangeConsentView::Describe(engine::TypeBuilder<UserAgeRangeConsentView>& type) {
    type.Base<IConsentView>();
}

void UserAgeRangeConsentView::SetUserUnderChildProtection(bool isUnderChildProtection) {
    Log::InfoFormat("{0} {1} User is under child protection: {2}", kName, "SetUserUnderChildProtection",
                    isUnderChildProtection);
}

engine::Task<ConsentViewResult> UserAgeRangeConsentView::Show() {
    if (ageCheck->IsPending()) {
        Log::Error("UserAgeRange is unable to confirm user age, this instance is already checking it.");
        co_return ConsentViewResult("Unable to check user age: another method is already checking it.");
    }
    const auto place = co_await Usercentrics::UsercentricsLocalization::GetCountryAndRegion();
    if (!place.error.empty()) {
        Log::InfoFormat("{0} {1} Consent not granted. Error while getting localization: {2}", kName, "Show",
                        place.error);
        // An unknown place is an error, not a denial, so no age record is produced and the consent
        // service keeps its earlier one.
        co_return ConsentViewResult(place.error);
    }

    const ConsentViewResult granted(Consent(ConsentType::AgeCompliance, ConsentStatus::Granted));
    const auto node = Core::Config()->GetConfigNode<UserAgeRangeConfigNode>(UserAgeRangeConfigNode::ConfigKey);
    const auto regulation =
        TryGetRegulation(*node, engine::ToUpper(place.countryCode), engine::ToUpper(place.regionCode));
    if (!regulation) {
        Log::InfoFormat("{0} {1} Consent granted. Outside configured age regulations. country={2}, region={3}", kName,
                        "Show", place.countryCode, place.regionCode);
        co_return granted;
    }
    const auto platform = CreatePlatformClass<UserAgeRangeNativeProxyWrapper>();
    // Asked after the rule lookup, so a place without a rule never creates the platform object.
    if (!platform->IsAgeVerificationRequired()) {
        Log::InfoFormat(
            "{0} {1} Consent granted. Age verification is not required. country={2}, region={3}, requiredAge={4}",
            kName, "Show", place.countryCode, place.regionCode, regulation->requiredAge);
        co_return granted;
    }

    // Start runs the lambda before it returns, so the captured references still hold. The local
    // platform object lives on in the coroutine until the reply resumes it.
    const UserAgeRangeResult signal =
        co_await ageCheck->Start([&](auto reply) { platform->CheckAgeRangeResult(regulation->requiredAge, reply); });
    const Consent consent = CreateConsent(*regulation, signal);
    Log::InfoFormat("{0} {1} Status of Consent in regulated country => {2}, country={3}, region={4}, requiredAge={5}",
                    kName, "Show", consent.Status, place.countryCode, place.regionCode, regulation->requiredAge);
    co_return ConsentViewResult(consent);
}

// Returns the first row that fits, so the order of the rows decides. With the default rows, "US"
// and "USTX" give the required age 13, "US" and "USCA" give nothing, and "BR" gives 18 with any
// region.
std::optional<UserAgeRangeRegulation> UserAgeRangeConsentView::TryGetRegulation(
    const UserAgeRangeConfigNode& configNode, std::string_view countryCode, std::string_view regionCode) {
    if (countryCode.empty()) return std::nullopt;
    for (const UserAgeRangeRegulation& row : configNode.regulations) {
        if (row.countryCode == countryCode && (row.regionCode.empty() || row.regionCode == regionCode)) return row;
    }
    return std::nullopt;
}

// The status comes first, because the context flag depends on it as well as on the platform's
// answer.
Consent UserAgeRangeConsentView::CreateConsent(const UserAgeRangeRegulation& regulation,
                                               const UserAgeRangeResult& ageRangeResult) {
    const ConsentStatus status = GetConsentStatus(regulation, ageRangeResult.Status);
    return {ConsentType::AgeCompliance, status, GetContextFlags(ageRangeResult.Status, status)};
}

ConsentStatus UserAgeRangeConsentView::GetConsentStatus(const UserAgeRangeRegulation& regulation,
                                                        UserAgeRangeStatus ageRangeStatus) {
    // Declined is decided by the rule's own setting; otherwise Granted alone counts as of age, and
    // any other status is denied. With the default rows, Declined leads to Denied in "BR" but to
    // Granted in "USTX".
    const bool isOfAge =
        ageRangeStatus == UserAgeRangeStatus::Declined
            ? regulation.nonStrictAgeResultTreatment == NonStrictAgeResultTreatment::TreatAsGeneralAudience
            : ageRangeStatus == UserAgeRangeStatus::Granted;
    return isOfAge ? ConsentStatus::Granted : ConsentStatus::Denied;
}

ConsentContextFlags UserAgeRangeConsentView::GetContextFlags(UserAgeRangeStatus ageRangeStatus,
                                                             ConsentStatus consentStatus) {
    // Both conditions are needed: a declined signal that the rule treats as general audience is
    // granted and gets no flag, and a denial for another reason gets none either.
    const bool deniedForSilence =
        ageRangeStatus == UserAgeRangeStatus::Declined && consentStatus == ConsentStatus::Denied;
    return deniedForSilence ? ConsentContextFlags::NoStrictAgeSignal : ConsentContextFlags::None;
}

}  // namespace Velmora::Privacy::UserAgeRange
