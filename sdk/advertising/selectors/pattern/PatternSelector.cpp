/*
 * Picks a provider for each request of one result type and follows up when an ad has finished.
 * PrepareAdUnit has to run first, as the ad unit and names it sets steer loading, waiting and
 * logging. SelectProvider leaves the choice to a PatternSelection and keeps the provider and any
 * missed impression report from it. OnFinished later advances the pattern, and sends that report
 * if cross-promotion showed the ad.
 */
#include "sdk/advertising/selectors/pattern/PatternSelector.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/selectors/pattern/ParametersLoader.h"
#include "sdk/advertising/selectors/pattern/PatternSelection.h"
#include "sdk/foundation/logging/Log.h"

using engine::Task;
using engine::TypeOf;

namespace Velmora::Advertisements::Selectors {
namespace {

using CrossPromo::AdUnit;

std::string GetProviderDescription(const ProviderPtr& provider) {
    if (!provider) return {};
    const char* role = As<ICrossPromoProvider>(provider) ? "Cross-Promotion, "
                       : As<IBiddingProvider>(provider)  ? "OpenRTB "
                                                         : "Mediation ";
    const std::string state = provider->IsReady() ? "IsReady=true" : engine::Value::Of(provider->State()).ToText();
    return engine::Concat(role, " (", state, ") ");
}

}  // namespace

void PatternSelector::Describe(engine::TypeBuilder<PatternSelector>& type) {
    type.Name(PatternSelectorTypeName).Base<ISelector>();
}

AdUnit PatternSelector::GetAdUnitFromType(const engine::Type& resultType) {
    if (resultType == TypeOf<IInterstitialAdResult>()) return AdUnit::Interstitial;
    if (resultType == TypeOf<IRewardedAdResult>()) return AdUnit::Rewarded;
    return resultType == TypeOf<IBannerAdResult>() ? AdUnit::Banner : NonLoadedAdUnit;
}

void PatternSelector::PrepareAdUnit(const engine::Type& resultType) {
    crossPromoAdUnit_ = GetAdUnitFromType(resultType);
    resultTypeName_ = resultType.Name();
    logPrefix_ = engine::Format("[PatternSelector : {0}]", engine::Value::Of(crossPromoAdUnit_).ToText());
}

// Decides between the wait by priority and the one by timeoutMs, which banners and unknown result
// types use.
bool PatternSelector::UsesExtendedPrepareTimeoutSelection() const {
    return crossPromoAdUnit_ == AdUnit::Rewarded || crossPromoAdUnit_ == AdUnit::Interstitial;
}

Task<> PatternSelector::EnsureConfigLoaded(engine::CancellationToken token) {
    // parameters_ is set before the await, so an overlapping selection does not create a second
    // loader. That selection goes on at once, possibly with default data and no players.
    if (parameters_) co_return;
    parameters_ = std::make_shared<ParametersLoader>(crossPromoAdUnit_);
    co_await parameters_->EnsureConfigLoaded(token);

    (*ParameterDict)[crossPromoAdUnit_] = parameters_;
    // The first player is set before the listener is attached, so this change does not fire
    // parameterDictUpdated on top of the call below.
    parameters_->SetCurrentPlayer(parameters_->DefaultPatternPlayer());
    parameters_->ParametersChanged.Add([] { (*parameterDictUpdated)(); });
    (*parameterDictUpdated)();
}

Task<ProviderPtr> PatternSelector::SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                                  engine::CancellationToken cancellationToken) {
    // Returns before any state is touched, so the last provider and a pending report stay as they
    // were.
    if (providers.empty()) co_return nullptr;

    const Utility::TimeTracker elapsed;
    PatternSelection selection(*this, providers, placement, immediate, cancellationToken);
    const ProviderPtr provider = co_await selection.SelectProviderInternal();

    const SelectionContext& context = selection.Context();
    lastSelectedProvider_ = provider;
    // An update without a report clears the pending one, as when the candidate itself was
    // delivered. No update keeps it, as when the selection ended early for lack of mediation or
    // cross-promotion.
    if (context.HasMissedMediationReportUpdate) missedMediationReport_ = context.MissedMediationReport;
    Log::InfoFormat("{0} Returning provider: {1} IsReady={2} after {3}", logPrefix_, provider, ReadinessOf(provider),
                    elapsed);

    AddTrackingParamIfCrossPromo(provider, GetTrackingString(context.Reason));
    if (context.Reason != SelectionReason::CrossPromoNotSelected) CheckMissedImpressionReport(provider, context.Reason);
    co_return provider;
}

void PatternSelector::AddTrackingParamIfCrossPromo(const ProviderPtr& provider, const std::string& reason) const {
    auto* crossPromo = As<ICrossPromoProvider>(provider);
    if (!crossPromo) return;
    LogSelector("Adding tracking parameter to Cross-Promotion " + reason, provider);
    // A failure to set the parameter is logged and goes no further, so the selection still returns
    // its provider.
    try {
        crossPromo->AddTrackingParameter(TrackingParam, reason);
    } catch (const std::exception& error) {
        LogSelector(
            engine::Format("Exception occured when trying to set tracking param : {0} {1}", reason, error.what()),
            provider);
    }
}

// Brings the pending report in line with the cross-promotion ad just selected. The offline state
// is taken now, since it may be different by the time the ad has finished.
void PatternSelector::CheckMissedImpressionReport(const ProviderPtr& provider, SelectionReason reason) {
    const auto* crossPromo = As<ICrossPromoProvider>(provider);
    if (!missedMediationReport_ || !crossPromo) return;
    missedMediationReport_->wasOfflineFillCp = crossPromo->IsOfflineFill();
    missedMediationReport_->crossPromoSelectionReason = reason;
}

// A failed show returns at once, so the pattern stays on the same step for the next selection.
void PatternSelector::OnFinished(const IAdResult& result) {
    if (!result.WasSuccess) return;
    if (parameters_) {
        if (const PlayerPtr player = parameters_->CurrentPlayer()) player->AdvanceStep();
        parameters_->OnSuccessfulImpression();
    }

    if (!result.ProviderType) {
        return Log::ErrorFormat("[{0}:{1}] Result provider type was null", "PatternSelector", "OnFinished");
    }
    Log::InfoFormat("[{0}:{1}] Received finished with  {2}", "PatternSelector", "OnFinished",
                    result.ProviderType->Name());
    if (result.ProviderType->IsA(TypeOf<ICrossPromoProvider>())) {
        ReportMissedImpression();
    } else {
        // From now on a fallback counts as NoFill and no longer as PreFill.
        firstNonCpFired_ = true;
    }
}

void PatternSelector::ReportMissedImpression() {
    const auto* crossPromo = As<ICrossPromoProvider>(lastSelectedProvider_);
    if (!crossPromo || !missedMediationReport_) return;

    // Emptied before the offline check, so the report is used up even when it is not sent, and a
    // second finish cannot send it again.
    const MissedImpressionReport report = *std::exchange(missedMediationReport_, {});
    if (report.wasOfflineFillCp) {
        return LogSelector("Not reporting missing impression as it happened in OfflineFill mode",
                           lastSelectedProvider_);
    }
    LogSelector(
        engine::Format("Reporting missed mediation CrossPromo Impression detected, was lastCrossPromo.offline={0} "
                       "missedMediationReport.wasOfflineFillCp={1}",
                       crossPromo->IsOfflineFill(), report.wasOfflineFillCp),
        nullptr);
    parameters_->ReportSelectedProvider(report);
}

// The time shown runs from the start of the latest selection, as SelectProviderInternal resets
// timeTracker_. A null provider leaves its description empty.
void PatternSelector::LogSelector(const std::string& message, const ProviderPtr& provider) const {
    Log::InfoFormat(
        "{0} {1} {2} after {3} ", logPrefix_, message, [&] { return GetProviderDescription(provider); }, timeTracker_);
}

}  // namespace Velmora::Advertisements::Selectors
