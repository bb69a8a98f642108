#pragma once

#include "engine/reflect/Type.h"
#include "sdk/services/EventData.h"

namespace Velmora::Advertisements::Selectors {

// Why a provider got an impression.
enum class SelectionReason {
    CrossPromoNotSelected,
    PreFill,  // a fallback before any ad but cross-promotion's has been seen
    NoFill,   // a fallback after that
    EcpmFill,
    PatternFill,
    PayerPatternFill,
    FallbackFill,
    OfflineFill,
    MisconfigurationFill,
};

std::string GetTrackingString(SelectionReason reason);
std::string GetFirebaseEventName(SelectionReason reason);
// Whether an impression that was given for this reason is reported as missed.
bool IsFallbackFill(SelectionReason reason);

// An impression that was mediation's turn and went to another provider.
struct MissedImpressionReport {
    EventParameters ToDictionary() const;

    float realtimeSinceStartup = 0;
    std::string placement;
    const engine::Type* providerType = nullptr;  // of the provider that missed it
    std::string adUnitName;                      // the name of the result interface
    SelectionReason crossPromoSelectionReason = SelectionReason::CrossPromoNotSelected;
    bool wasOfflineFillCp = false;
};

}  // namespace Velmora::Advertisements::Selectors
