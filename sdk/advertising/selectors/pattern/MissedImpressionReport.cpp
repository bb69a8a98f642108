/*
 * Turns the reason for a selection into its reporting texts and its fallback flag, all from one
 * table, and flattens a report into event parameters.
 */
#include "sdk/advertising/selectors/pattern/MissedImpressionReport.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Advertisements::Selectors {
namespace {

// Rows are found by position, so a new reason needs its row at the same index as its enum value.
struct ReasonTexts {
    const char* tracking;
    const char* event;
    bool isFallback;
};

// In the order of the reasons.
constexpr std::array<ReasonTexts, 9> kReasons{{
    {"unknown", "cp_unknown", false},
    {"pre-fill", "cp_pre_fill", true},
    {"no-fill", "cp_no_fill", true},
    {"ecpm-fill", "cp_ecpm_fill", false},
    {"pattern-fill", "cp_pattern_fill", false},
    {"payer-pattern-fill", "cp_payer-pattern_fill", false},
    {"fallback-fill", "cp_fallback_fill", true},
    {"offline-fill", "cp_offline_fill", true},
    {"misconfiguration-fill", "cp_misconfiguration_fill", true},
}};

const ReasonTexts& TextsOf(SelectionReason reason) {
    const auto index = static_cast<std::size_t>(reason);
    // A value beyond the table gets the first row, "unknown". A negative one becomes a huge index
    // in the cast and ends there too.
    return kReasons[index < kReasons.size() ? index : 0];
}

}  // namespace

std::string GetTrackingString(SelectionReason reason) {
    return TextsOf(reason).tracking;
}

std::string GetFirebaseEventName(SelectionReason reason) {
    return TextsOf(reason).event;
}

bool IsFallbackFill(SelectionReason reason) {
    return TextsOf(reason).isFallback;
}

EventParameters MissedImpressionReport::ToDictionary() const {
    std::string unit = engine::Replace(adUnitName, "AdResult", "");
    // Removes a single letter, so IInterstitialAdResult becomes IInterstitial and then
    // Interstitial.
    if (unit.starts_with('I')) unit.erase(0, 1);
    // A report without a provider type sends an empty string, so the key is present in either
    // case.
    return {{"providerType", std::string(providerType ? providerType->Name() : "")},
            {"adPlacement", placement},
            {"adUnitName", unit},
            {"timeSinceStartup", engine::ToText(realtimeSinceStartup)},
            {"reason", engine::Value::Of(crossPromoSelectionReason).ToText()},
            {"wasOfflineFillCp", engine::ToText(wasOfflineFillCp)}};
}

}  // namespace Velmora::Advertisements::Selectors
