#pragma once

#include "sdk/advertising/selectors/pattern/PatternSelector.h"

namespace Velmora::Advertisements::Selectors {

// What one selection found out besides its provider.
struct SelectionContext {
    // No report drops the pending one.
    void SetMissedMediationReport(std::optional<MissedImpressionReport> report) {
        MissedMediationReport = std::move(report);
        HasMissedMediationReportUpdate = true;
    }

    SelectionReason Reason = SelectionReason::CrossPromoNotSelected;
    std::optional<MissedImpressionReport> MissedMediationReport;
    bool HasMissedMediationReportUpdate = false;
};

// "True" or "False", and nothing for an absent provider.
std::string ReadinessOf(const ProviderPtr& provider);

// One choice of a pattern selector: a candidate by pattern or by price, and then a fallback if that cannot fill.
class PatternSelection : public engine::Object {
public:
    PatternSelection(PatternSelector& selector, const ProviderList& providers, std::string placement, bool immediate,
                     engine::CancellationToken token);

    engine::Task<ProviderPtr> SelectProviderInternal();
    const SelectionContext& Context() const { return context_; }

private:
    // The candidate
    ProviderPtr GetFromPattern();
    ProviderPtr GetFromPayerPattern();
    ProviderPtr GetFromPlayer(const PlayerPtr& player, SelectionReason reason, const char* picked, const char* pattern);
    ProviderPtr GetFromPatternEntry(PatternEntry entry) const;
    ProviderPtr GetFallbackForMissingPatternEntry(const std::string& reason);
    engine::Task<ProviderPtr> ResolveEcpm();
    bool CheckEcpmThreshold(const ProviderPtr& provider) const;

    // Making it ready
    engine::Task<ProviderPtr> EnsureProviderReadyOrUseFallback();
    engine::Task<ProviderPtr> GetFallbackProvider();
    engine::Task<> WaitForFirstReady(ProviderList providerList);
    ProviderPtr GetFromReadyNow() const;
    void NoteMissedImpression(const ProviderPtr& result);

    // The priority wait of full-screen units: all providers load at once, and each is taken only when those before it
    // are out of the race.
    engine::Task<ProviderPtr> WaitForPriority(ProviderPtr (PatternSelection::*pick)());
    ProviderPtr GetPriorityProvider();
    ProviderPtr GetPriorityEcpmProvider();
    bool IsProviderRejectedForPriorityEcpm(const ProviderPtr& provider) const;
    bool IsPrepareResolved(const ProviderPtr& provider) const;
    engine::Task<bool> WaitForAnyPrepareOutcome();

    // Forgets the earlier prepares. A provider with two roles prepares once.
    void StartPrepareTasks(const ProviderList& providers, int timeoutMs);
    engine::Task<bool> PrepareOf(const ProviderPtr& provider) const;
    std::vector<engine::Task<>> Prepares() const;

    void ConfigureBiddingBidFloor() const;
    SelectionReason FallbackReason() const;
    std::string Statuses() const;
    IPatternParameterProvider& Parameters() const { return *selector_.parameters_; }

    PatternSelector& selector_;
    std::string placement_;
    bool isImmediate_;
    engine::CancellationToken token_;
    ProviderPtr mediation_;
    ProviderPtr crossPromo_;
    ProviderPtr bidding_;
    ProviderPtr selected_;
    std::vector<std::pair<ProviderPtr, engine::Task<bool>>> prepares_;
    SelectionContext context_;
};

}  // namespace Velmora::Advertisements::Selectors
