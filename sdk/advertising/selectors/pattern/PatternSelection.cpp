/*
 * Carries out one provider selection for a PatternSelector. The constructor sorts the providers
 * into roles; SelectProviderInternal then picks a candidate by payer pattern, price or default
 * pattern, and looks for a fallback if the candidate is not ready. Full-screen units let all
 * providers load and wait by priority, other units wait by timeouts, and immediate calls take what
 * is ready now. The current prepares are kept in prepares_, and the reason and any missed
 * impression in context_, which the selector reads afterwards.
 */
#include "sdk/advertising/selectors/pattern/PatternSelection.h"

#include "engine/core/Time.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

using engine::Format;
using engine::Task;

namespace Velmora::Advertisements::Selectors {
namespace {

// Mediation is not recognised by an interface of its own: it is whatever has neither of the other
// two roles.
bool IsMediation(const ProviderPtr& provider) {
    return !As<ICrossPromoProvider>(provider) && !As<IBiddingProvider>(provider);
}

}  // namespace

std::string ReadinessOf(const ProviderPtr& provider) {
    return provider ? engine::ToText(provider->IsReady()) : "";
}

PatternSelection::PatternSelection(PatternSelector& selector, const ProviderList& providers, std::string placement,
                                   bool immediate, engine::CancellationToken token)
    : selector_(selector),
      placement_(std::move(placement)),
      isImmediate_(immediate),
      token_(std::move(token)),
      mediation_(FirstProvider(providers, IsMediation)),
      crossPromo_(FirstProvider(providers, As<ICrossPromoProvider>)),
      bidding_(FirstProvider(providers, As<IBiddingProvider>)) {
    if (mediation_) return;
    Log::InfoFormat(
        "{0} Warning, substituting bidding provider for mediation since mediation is not present. Things might not "
        "work as intended",
        selector_.logPrefix_);
    // Both roles are now the same object, so StartPrepareTasks has to skip duplicates.
    mediation_ = bidding_;
}

// Without mediation or without cross-promotion there is nothing to choose, so both cases return
// before a candidate is picked or its readiness checked. The payer pattern goes before price, and
// price before the default pattern.
Task<ProviderPtr> PatternSelection::SelectProviderInternal() {
    selector_.timeTracker_ = {};
    co_await selector_.EnsureConfigLoaded(token_);

    if (!mediation_) {
        context_.Reason = SelectionReason::MisconfigurationFill;
        co_return crossPromo_;
    }
    if (!crossPromo_) co_return mediation_;

    if (Parameters().Data().payerPatternOn && Parameters().DidUserBuySomething()) {
        selected_ = GetFromPayerPattern();
    } else if (Parameters().Data().ecpmOn) {
        selected_ = co_await ResolveEcpm();
        selector_.LogSelector("Checking candidate based ecpm", selected_);
    } else {
        selected_ = GetFromPattern();
    }
    // Null comes from the priority wait by price, when no provider got ready. The patterns fall
    // back to mediation_, which is set by now.
    if (!selected_) {
        throw Exception(
            Format("[PatternSelector:{0}] No provider was selected from pattern or other mechanisms after {1}",
                   selector_.resultTypeName_, selector_.timeTracker_));
    }

    const ProviderPtr result = co_await EnsureProviderReadyOrUseFallback();
    NoteMissedImpression(result);
    co_return result;
}

// Getting the candidate itself drops an older pending report. A replaced candidate that is not
// mediation by type leaves that report alone, and this includes bidding standing in for mediation.
void PatternSelection::NoteMissedImpression(const ProviderPtr& result) {
    if (result == selected_) return context_.SetMissedMediationReport(std::nullopt);
    if (!IsMediation(selected_)) return;
    // Set before the report is built, so that the report and the selector's tracking string both
    // carry OfflineFill.
    if (As<ICrossPromoProvider>(crossPromo_)->IsOfflineFill()) context_.Reason = SelectionReason::OfflineFill;
    context_.SetMissedMediationReport(MissedImpressionReport{static_cast<float>(engine::Time::Real()), placement_,
                                                             &selected_->GetType(), selector_.resultTypeName_,
                                                             context_.Reason});
}

ProviderPtr PatternSelection::GetFromPattern() {
    return GetFromPlayer(Parameters().DefaultPatternPlayer(), SelectionReason::PatternFill,
                         "Candidate picked via standard pattern", "default");
}

ProviderPtr PatternSelection::GetFromPayerPattern() {
    return GetFromPlayer(Parameters().PayerPatternPlayer(), SelectionReason::PayerPatternFill,
                         "Candidate picked via Paying user pattern", "payer");
}

ProviderPtr PatternSelection::GetFromPlayer(const PlayerPtr& player, SelectionReason reason, const char* picked,
                                            const char* pattern) {
    // Choosing a candidate does not move the pattern: the selector's OnFinished advances whichever
    // player is current here after a successful impression.
    Parameters().SetCurrentPlayer(player);
    // There is none while another selection is still loading the parameters.
    if (!player) {
        Log::WarningFormat("[PatternSelector:{0}] CurrentPlayer is null", selector_.resultTypeName_);
        return GetFallbackForMissingPatternEntry("Default");
    }
    const ProviderPtr candidate = GetFromPatternEntry(player->CurrentStep());
    if (!candidate) {
        return GetFallbackForMissingPatternEntry(Format("Pattern entry {0} has no available provider ({1} pattern)",
                                                        engine::Value::Of(player->CurrentStep()).ToText(), pattern));
    }
    selector_.LogSelector(picked, candidate);
    context_.Reason = reason;
    return candidate;
}

ProviderPtr PatternSelection::GetFromPatternEntry(PatternEntry entry) const {
    switch (entry) {
        case PatternEntry::Mediation: return mediation_;
        case PatternEntry::CrossPromotion: return crossPromo_;
        case PatternEntry::Bidding: return bidding_;
        case PatternEntry::Invalid: break;
    }
    return nullptr;
}

// A selection without mediation has ended before it comes to a pattern.
ProviderPtr PatternSelection::GetFallbackForMissingPatternEntry(const std::string& reason) {
    context_.Reason = SelectionReason::MisconfigurationFill;
    selector_.LogSelector(reason + ", falling back to available provider", mediation_);
    return mediation_;
}

// Outside the priority wait, the prepares of all providers have to end before prices are compared,
// and an immediate call compares what is ready at once. If neither price is enough the answer is
// cross-promotion, ready or not, since EnsureProviderReadyOrUseFallback still follows.
Task<ProviderPtr> PatternSelection::ResolveEcpm() {
    if (!isImmediate_ && selector_.UsesExtendedPrepareTimeoutSelection()) {
        co_return co_await WaitForPriority(&PatternSelection::GetPriorityEcpmProvider);
    }
    ConfigureBiddingBidFloor();
    if (!isImmediate_) {
        StartPrepareTasks({mediation_, crossPromo_, bidding_}, Parameters().Data().timeoutMs);
        co_await engine::WhenAll(Prepares());
    }
    if (CheckEcpmThreshold(mediation_)) co_return mediation_;
    if (CheckEcpmThreshold(bidding_)) co_return bidding_;
    context_.Reason = SelectionReason::EcpmFill;
    co_return crossPromo_;
}

// The threshold is the price of a thousand impressions.
bool PatternSelection::CheckEcpmThreshold(const ProviderPtr& provider) const {
    // ExpectedRevenue is compared per impression: a threshold of 2 asks for at least 0.002.
    return IsProviderReady(provider) &&
           provider->ExpectedRevenue() >= static_cast<double>(Parameters().Data().ecpmThreshold) / 1000.0;
}

// An immediate call goes to a fallback without waiting. A full-screen unit takes the first
// provider by priority, which may be the candidate itself or one ahead of it. Other units give the
// candidate timeoutMs to prepare before they turn to the rest.
Task<ProviderPtr> PatternSelection::EnsureProviderReadyOrUseFallback() {
    if (selected_->IsReady()) co_return selected_;
    selector_.LogSelector(engine::Concat("Attempting to prepare selected provider as it was not ready ",
                                         isImmediate_ ? "(Show Mode)" : ""),
                          selected_);
    if (isImmediate_) co_return co_await GetFallbackProvider();

    if (selector_.UsesExtendedPrepareTimeoutSelection()) {
        const ProviderPtr provider = co_await WaitForPriority(&PatternSelection::GetPriorityProvider);
        if (!provider) {
            selector_.LogSelector("Extended-timeout selection failed to produce a ready provider, " + Statuses(),
                                  nullptr);
        } else if (provider != selected_) {
            context_.Reason = FallbackReason();
        }
        co_return provider;
    }

    StartPrepareTasks({selected_}, Parameters().Data().timeoutMs);
    if (co_await PrepareOf(selected_)) co_return selected_;
    selector_.LogSelector("Selected provider (" + selected_->ToString() +
                              " did not became ready, will try to prepare others and take first ready",
                          selected_);
    co_return co_await GetFallbackProvider();
}

Task<ProviderPtr> PatternSelection::GetFallbackProvider() {
    context_.Reason = FallbackReason();
    if (isImmediate_) co_return GetFromReadyNow();

    ProviderList waitingList{mediation_, bidding_, crossPromo_};
    if (Parameters().Data().useOpenRtbInNoFill && bidding_) {
        ConfigureBiddingBidFloor();
        StartPrepareTasks({mediation_, bidding_}, Parameters().Data().timeoutMs);
        // Mediation's outcome is awaited first, so a bid that came in earlier is held back until
        // then. A bid still running at that point is passed over.
        if (co_await PrepareOf(mediation_)) co_return mediation_;
        if (const Task<bool> bid = PrepareOf(bidding_); bid.IsSucceeded() && bid.Result()) co_return bidding_;
        waitingList = {crossPromo_};
    }

    if (!selected_->IsReady()) co_await WaitForFirstReady(waitingList);
    if (selected_->IsReady()) co_return selected_;
    selector_.LogSelector("Still failed with the selected provider, " + Statuses(), selected_);
    co_return GetFromReadyNow();
}

// Returns after the first prepare to finish, whether it filled or not, so the caller checks
// readiness again. If cross-promotion came first when it was not the candidate, a mediation
// prepare that is still running gets the rest of the time.
Task<> PatternSelection::WaitForFirstReady(ProviderList providerList) {
    const int timeoutMs = Parameters().Data().timeoutMs;
    StartPrepareTasks(providerList, timeoutMs);
    const std::size_t first = co_await engine::WhenAny(Prepares());

    const Task<bool> mediation = PrepareOf(mediation_);
    // The tracker runs from the start of the selection, so earlier waits count: with timeoutMs at
    // 5000 and 3200 ms gone, mediation gets 1800 ms more, and with 5000 gone it gets none.
    const int remainingMs = timeoutMs - selector_.timeTracker_.Millis();
    // The index from WhenAny fits prepares_ because Prepares() keeps its order.
    if (prepares_[first].first != crossPromo_ || selected_ == crossPromo_ || !mediation.IsRunning() ||
        remainingMs <= 0) {
        co_return;
    }
    selector_.LogSelector(
        Format("Cross-Promotion ready first, waiting {0}ms for mediation before falling back", remainingMs),
        mediation_);
    co_await engine::WhenAny(mediation, engine::Delay(std::chrono::milliseconds(remainingMs), token_));
}

// With nothing ready it gives cross-promotion all the same.
ProviderPtr PatternSelection::GetFromReadyNow() const {
    const bool byPriority = selector_.UsesExtendedPrepareTimeoutSelection();
    if (!byPriority && selected_->IsReady()) return selected_;

    const bool biddingFirst = byPriority || Parameters().Data().useOpenRtbInNoFill;
    // The order is mediation, cross-promotion, bidding. With biddingFirst, bidding moves ahead of
    // cross-promotion and its second entry changes nothing.
    const ProviderPtr ready =
        FirstProvider({mediation_, biddingFirst ? bidding_ : nullptr, crossPromo_, bidding_}, IsProviderReady);
    if (!ready) return crossPromo_;

    const char* role = ready == mediation_ ? "mediation" : ready == bidding_ ? "Bidding/OpenRTB" : "Cross-Promotion";
    selector_.LogSelector(
        Format(byPriority ? "Priority fallback selected ready {0} provider" : "Falling back to ready {0} provider",
               role),
        ready);
    return ready;
}

// The pick runs before the first wait, so a provider that is already ready is taken at once. It
// runs again after the last outcome too, because the wait returns false only if nothing was
// pending.
Task<ProviderPtr> PatternSelection::WaitForPriority(ProviderPtr (PatternSelection::*pick)()) {
    ConfigureBiddingBidFloor();
    StartPrepareTasks({mediation_, bidding_, crossPromo_}, PrepareUntilCancelledTimeoutMs);
    do {
        if (const ProviderPtr provider = (this->*pick)()) co_return provider;
    } while (co_await WaitForAnyPrepareOutcome());
    co_return nullptr;
}

// An unresolved provider blocks those behind it: with mediation failed, bidding still loading and
// cross-promotion ready, the answer is null and the wait goes on.
ProviderPtr PatternSelection::GetPriorityProvider() {
    for (const ProviderPtr& provider : {mediation_, bidding_, crossPromo_}) {
        if (IsProviderReady(provider)) return provider;
        if (!IsPrepareResolved(provider)) break;
    }
    return nullptr;
}

ProviderPtr PatternSelection::GetPriorityEcpmProvider() {
    for (const ProviderPtr& provider : {mediation_, bidding_}) {
        if (CheckEcpmThreshold(provider)) return provider;
        // A provider is not rejected while its prepare runs, so cross-promotion cannot overtake it
        // even when ready.
        if (!IsProviderRejectedForPriorityEcpm(provider)) return nullptr;
    }
    if (crossPromo_->IsReady()) {
        context_.Reason = SelectionReason::EcpmFill;
        return crossPromo_;
    }
    // A cheap ad is better than none.
    return IsPrepareResolved(crossPromo_) ? FirstProvider({mediation_, bidding_}, IsProviderReady) : nullptr;
}

bool PatternSelection::IsProviderRejectedForPriorityEcpm(const ProviderPtr& provider) const {
    return IsPrepareResolved(provider) && !CheckEcpmThreshold(provider);
}

// An absent provider has nothing to wait for, so it counts as resolved and the next in line gets
// its turn.
bool PatternSelection::IsPrepareResolved(const ProviderPtr& provider) const {
    return !provider || PrepareOf(provider).IsDone();
}

Task<bool> PatternSelection::WaitForAnyPrepareOutcome() {
    std::vector<Task<>> pending = Prepares();
    // Finished tasks must go, or WhenAny would return at once and WaitForPriority would spin.
    std::erase_if(pending, std::mem_fn(&Task<>::IsDone));
    if (pending.empty()) co_return false;
    co_await engine::WhenAny(pending);
    co_return true;
}

void PatternSelection::StartPrepareTasks(const ProviderList& providers, int timeoutMs) {
    // From here PrepareOf and Prepares know only the new batch, so results of the earlier one have
    // to be read before.
    prepares_.clear();
    for (const ProviderPtr& provider : providers) {
        if (!provider || PrepareOf(provider)) continue;
        prepares_.emplace_back(provider,
                               AdvertisementsExtensions::PrepareOrTimeout(provider, placement_, timeoutMs, token_));
    }
}

// An empty task for a provider that was not asked to prepare.
Task<bool> PatternSelection::PrepareOf(const ProviderPtr& provider) const {
    for (const auto& [prepared, task] : prepares_) {
        if (prepared == provider) return task;
    }
    return {};
}

std::vector<Task<>> PatternSelection::Prepares() const {
    std::vector<Task<>> tasks;
    for (const auto& [provider, task] : prepares_) tasks.push_back(task);
    return tasks;
}

// Called before StartPrepareTasks where bidding competes by priority, by price or in a no-fill, so
// that the bidder has its floor when it is asked to prepare.
void PatternSelection::ConfigureBiddingBidFloor() const {
    if (auto* bidder = As<IBiddingProvider>(bidding_)) bidder->SetBidFloor(Parameters().Data().openRtbBidFloor, "USD");
}

SelectionReason PatternSelection::FallbackReason() const {
    return selector_.firstNonCpFired_ ? SelectionReason::NoFill : SelectionReason::PreFill;
}

std::string PatternSelection::Statuses() const {
    return Format(
        "statuses are mediationProvider.IsReady={0} biddingProvider.IsReady={1} crossPromoProvider.IsReady={2}",
        ReadinessOf(mediation_), ReadinessOf(bidding_), ReadinessOf(crossPromo_));
}

}  // namespace Velmora::Advertisements::Selectors
