/*
 * Loads the selector settings of one ad unit, builds the two pattern players from them and follows
 * purchases. The settings come from the manual configuration, from cross-promotion or from
 * defaults, and all of them go through ImportSelectorData, which replaces the data and both
 * players and then fires ParametersChanged. A default player that is not null is the sign that
 * loading is done. A purchase resets the payer pattern, whose index is kept in Prefs.
 */
#include "sdk/advertising/selectors/pattern/ParametersLoader.h"

#include "engine/prefs/Prefs.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/revenue/IBusinessLogicService.h"

using engine::Prefs;
using engine::Task;

namespace Velmora::Advertisements::Selectors {

using BusinessLogic::IBusinessLogicService;

Task<> ParametersLoader::EnsureConfigLoaded(engine::CancellationToken token) {
    if (defaultPlayer_) co_return;
    // Comes before the first await, so a purchase made while the data loads can already be noted.
    SubscribeToPurchases();

    const auto config = Core::Config()->GetConfigNode<PatternSelectorConfigNode>(PatternSelectorConfigNode::ConfigKey);
    if (!config->loadRemoteSelectorConfiguration) co_return ImportSelectorData(config->selectorConfigManual);

    co_await ImportFromCrossPromo(token);
    // A null answer has already imported the defaults, so the lines below are reached when there
    // was no source or the import threw.
    if (defaultPlayer_) co_return;
    Log::Warning("No selector data returned, creating default (are you sure cross promo is using dev server?");
    ImportSelectorData(CreateDefaultSelector());
}

Task<> ParametersLoader::ImportFromCrossPromo(engine::CancellationToken token) {
    const auto source = Core::GetService<CrossPromo::ISelectorDataSource>();
    if (!source) co_return;
    try {
        const std::optional<SelectorData> data = co_await source->GetPatternSelectorDataAsync(adUnit_, token);
        if (!data) Log::InfoFormat("[PatternSelector] received null selector data for {0}, using defaults.", adUnit_);
        ImportSelectorData(data.value_or(CreateDefaultSelector()));
    } catch (const std::exception& error) {
        Log::InfoFormat("Exception while importing selector configuration from crosspromo {0}", error);
    }
}

void ParametersLoader::ImportSelectorData(SelectorData data) {
    data_ = std::move(data);
    Log::InfoFormat("[PatternSelector] Imported selector data {0}", data_);
    payerPlayer_ =
        std::make_shared<PatternEntryPlayer>(PatternEntryPlayer::PayerName, data_.payerPattern, data_.loopPayerPattern);
    defaultPlayer_ = std::make_shared<PatternEntryPlayer>(PatternEntryPlayer::DefaultName, data_.defaultPattern, true);

    const std::string key = "PatternSelector_PayerPatternIndex_" + AdUnit();
    // The player owns this delegate, so the handler holds a raw pointer; a shared one would make
    // the player keep itself alive.
    payerPlayer_->OnStepChanged.Add([key, player = payerPlayer_.get()] { Prefs::SetInt(key, player->Index()); });
    // SetIndex fits an index saved for a longer pattern: with three steps, a saved 5 becomes 0 if
    // the pattern loops and 2 if it does not.
    if (data_.persistData && Prefs::HasKey(key)) payerPlayer_->SetIndex(Prefs::GetInt(key));
    ParametersChanged();
}

void ParametersLoader::SubscribeToPurchases() {
    // Drops the retry registered below, so that repeated attempts do not pile up.
    Core::InitializationSucceeded().Remove(this, &ParametersLoader::SubscribeToPurchases);
    if (purchaseEventSubscribed_) return;

    const auto businessLogic = Core::GetService<IBusinessLogicService>();
    if (!businessLogic) return Log::Warning("[PatternSelector] No business logic found!");
    if (const auto purchases = businessLogic->PurchaseStatus()) {
        purchases->PurchaseMade.Add(this, &ParametersLoader::OnPurchaseMade);
        purchaseEventSubscribed_ = true;
        return;
    }
    // No cause for a warning: revenue analytics always starts after advertising.
    Log::Info(
        "[PatternSelector] BusinessLogicService not yet initialized, will retry purchase event subscription later.");
    Core::InitializationSucceeded().Add(this, &ParametersLoader::SubscribeToPurchases);
}

bool ParametersLoader::DidUserBuySomething() const {
    // Without persistence only purchases seen by this loader count. With it the revenue service's
    // own record decides, and a missing service or status means no.
    if (!data_.persistData) return purchaseEventReceived_;
    const auto businessLogic = Core::GetService<IBusinessLogicService>();
    const auto purchases = businessLogic ? businessLogic->PurchaseStatus() : nullptr;
    return purchases && purchases->WasPurchaseMade();
}

void ParametersLoader::OnPurchaseMade() {
    purchaseEventReceived_ = true;
    // The payer pattern starts from its first step after a purchase. The player is still null if
    // the purchase comes during loading.
    if (payerPlayer_) payerPlayer_->Reset();
    ParametersChanged();
}

void ParametersLoader::SetCurrentPlayer(PlayerPtr player) {
    currentPlayer_ = std::move(player);
    ParametersChanged();
}

void ParametersLoader::ReportSelectedProvider(const MissedImpressionReport& report) {
    const auto firebase = Core::GetService<Firebase::IFirebaseService>();
    if (!firebase || !IsFallbackFill(report.crossPromoSelectionReason)) return;
    try {
        firebase->LogEvent(GetFirebaseEventName(report.crossPromoSelectionReason), report.ToDictionary());
    } catch (const std::exception& error) {
        Log::WarningFormat("[PatternSelector:{0}] Exception while sending event to firebase: {1}",
                           "ReportSelectedProvider", error);
    }
}

}  // namespace Velmora::Advertisements::Selectors
