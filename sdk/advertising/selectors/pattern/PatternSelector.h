#pragma once

#include "engine/core/Static.h"
#include "sdk/advertising/selectors/ISelector.h"
#include "sdk/advertising/selectors/pattern/IPatternParameterProvider.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"

namespace Velmora::Advertisements::Selectors {

// Gives each impression to the provider whose letter is next in a pattern, or to another if that one cannot fill. It
// reports the impressions that mediation misses. PatternSelection makes each single choice.
class PatternSelector : public ISelector {
public:
    static constexpr const char* TrackingParam = "af_sub3";
    // The unit of a selector that is not for banners, interstitials or rewarded ads.
    static constexpr CrossPromo::AdUnit NonLoadedAdUnit = CrossPromo::AdUnit::InteractiveIcon;

    // The parameters that have been loaded so far, for the tester overlay.
    static inline engine::Static<std::map<CrossPromo::AdUnit, std::shared_ptr<IPatternParameterProvider>>>
        ParameterDict;
    static inline engine::Static<engine::Delegate<>> parameterDictUpdated;

    static void Describe(engine::TypeBuilder<PatternSelector>& type);
    static CrossPromo::AdUnit GetAdUnitFromType(const engine::Type& resultType);

    // Without parameters, the first selection loads them.
    explicit PatternSelector(std::shared_ptr<IPatternParameterProvider> settings = nullptr)
        : parameters_(std::move(settings)) {}

    void PrepareAdUnit(const engine::Type& resultType) override;
    engine::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                             engine::CancellationToken cancellationToken) override;
    // Only a successful ad advances the pattern.
    void OnFinished(const IAdResult& result) override;

private:
    friend class PatternSelection;

    engine::Task<> EnsureConfigLoaded(engine::CancellationToken token);
    // Full-screen units wait for mediation for as long as it takes.
    bool UsesExtendedPrepareTimeoutSelection() const;
    void AddTrackingParamIfCrossPromo(const ProviderPtr& provider, const std::string& reason) const;
    void CheckMissedImpressionReport(const ProviderPtr& provider, SelectionReason reason);
    void ReportMissedImpression();
    void LogSelector(const std::string& message, const ProviderPtr& provider) const;

    std::shared_ptr<IPatternParameterProvider> parameters_;
    CrossPromo::AdUnit crossPromoAdUnit_ = NonLoadedAdUnit;
    std::string resultTypeName_;
    std::string logPrefix_;

    Utility::TimeTracker timeTracker_;  // since the latest selection began
    bool firstNonCpFired_ = false;
    std::optional<MissedImpressionReport> missedMediationReport_;  // sent once the ad that stood in has been seen
    ProviderPtr lastSelectedProvider_;
};

}  // namespace Velmora::Advertisements::Selectors
