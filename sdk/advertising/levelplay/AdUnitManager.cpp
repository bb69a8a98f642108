/*
 * Keeps a set of LevelPlay ad units loaded for one ad format, shows the ready one with the highest
 * revenue and tells the provider how it went. LoadAll loads the wrappers in ads_; their events
 * reach HandleAdLoaded and HandleAdLoadFailed, which decide when OnLoadFinished reports Ready or
 * PrepareFailed. With bid floors in use, a success may swap the weakest ad for one with a higher
 * floor, and a failure retries an idle one. Show binds the display events to selectedAd_, which
 * stays set until the next Show. Remote config can change ids, percentages and retry counts at run
 * time.
 */
#include "sdk/advertising/levelplay/AdUnitManager.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "sdk/advertising/levelplay/LevelPlayInitializer.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/analytics/IFirebaseService.h"

namespace Velmora::Advertisements::LevelPlay {
namespace {

// The passing ad that is better than each before it.
template <class Test, class Better>
AdPtr Best(const std::vector<AdPtr>& ads, Test test, Better better) {
    // Ties depend on the comparison: greater_equal lets the last of equal ads win and less the
    // first. LoadAfter relies on this, since two ready ads of equal revenue still give a different
    // highest and lowest.
    AdPtr best;
    for (const AdPtr& ad : ads) {
        if (std::invoke(test, ad) && (!best || better(ad->Revenue, best->Revenue))) best = ad;
    }
    return best;
}

AdPtr FindById(const std::vector<AdPtr>& ads, const std::string& adUnitId) {
    const auto found = std::ranges::find(ads, adUnitId, &LevelPlayAdBase::AdUnitId);
    return found == ads.end() ? nullptr : *found;
}

std::uint32_t ParseCount(std::string_view text, std::uint32_t fallback) {
    const auto number = engine::TryParseLong(text);
    // Negative numbers and numbers above 4294967295 don't fit and give the fallback, as does text
    // that isn't a number; 0 is accepted.
    return number && std::in_range<std::uint32_t>(*number) ? static_cast<std::uint32_t>(*number) : fallback;
}

}  // namespace

// Members are initialized in the order of their declaration, so format_ and config_ have to be
// declared before increaseBidFloorByPercent_ and numberOfRetries_, whose values are derived from
// them.
AdUnitManager::AdUnitManager(ILevelPlayProviderInternal& provider, const AdUnitManagerConfiguration& configuration,
                             std::vector<std::string> adUnitIds)
    : PresumedRevenue(configuration.fixedRevenue),
      provider_(provider),
      config_(configuration),
      format_(FormatOf(provider.ResultType())),
      logPrefix_(engine::Format("[LevelPlay:{0}]", FormatName())),
      adUnitIds_(std::move(adUnitIds)),
      increaseBidFloorByPercent_(ConfiguredPercent()),
      numberOfRetries_(ConfiguredRetries()) {
    if (const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>()) {
        remote->FetchRemoteConfig(
            [self = engine::Ref(this)](const Firebase::RemoteValues& values) {
                if (self) self->FetchRemoteConfiguration(values);
            },
            {});
    }
}

std::uint32_t AdUnitManager::ConfiguredPercent() const {
    return format_ == AdFormat::Rewarded ? config_.increaseBidFloorByPercentRewarded
                                         : config_.increaseBidFloorByPercentInterstitial;
}

std::uint32_t AdUnitManager::ConfiguredRetries() const {
    return format_ == AdFormat::Rewarded ? config_.numberOfRetriesRewarded : config_.numberOfRetriesInterstitial;
}

const std::vector<AdPtr>& AdUnitManager::Ads() {
    // The wrappers are created on first use, which leaves ApplyRemoteIds time to replace the ids
    // before that.
    if (ads_.empty()) {
        for (const std::string& id : adUnitIds_) AddWrapper(id, 0);
    }
    return ads_;
}

AdPtr AdUnitManager::AddWrapper(const std::string& adUnitId, double bidFloor) {
    const AdPtr ad = ads_.emplace_back(LevelPlayAdBase::GetWrapper(format_, adUnitId, bidFloor));
    ad->OnAdLoaded.Add(this, &AdUnitManager::HandleAdLoaded);
    ad->OnAdLoadFailed.Add(this, &AdUnitManager::HandleAdLoadFailed);
    return ad;
}

int AdUnitManager::ReadyCount() {
    return static_cast<int>(std::ranges::count_if(Ads(), &LevelPlayAdBase::IsReady));
}

int AdUnitManager::LoadingCount() {
    return static_cast<int>(std::ranges::count_if(Ads(), &LevelPlayAdBase::IsLoading));
}

AdPtr AdUnitManager::HighestRevenueAd() {
    return Best(Ads(), &LevelPlayAdBase::IsReady, std::greater_equal());
}

AdPtr AdUnitManager::LowestRevenueAd() {
    return Best(Ads(), &LevelPlayAdBase::IsReady, std::less());
}

double AdUnitManager::ExpectedRevenue() {
    const AdPtr best = HighestRevenueAd();
    return best ? best->Revenue : 0;
}

void AdUnitManager::LoadAll() {
    Log::InfoFormat("{0} LoadAll", logPrefix_);
    if (Ads().empty() || Ads().front()->AdUnitId().empty()) {
        Log::ErrorFormat("{0} No AdUnit IDs defined. {1} is not going to work outside Editor", logPrefix_, format_);
        return provider_.SetStateInternal(AdState::PrepareFailed);
    }
    if (!LevelPlayInitializer::IsInitialized()) {
        Log::InfoFormat("{0} Postponing loading ads until initialization completes", logPrefix_);
        return LevelPlayInitializer::EnsureIronSourceIsInitialized([self = engine::Ref(this)] {
            if (self) self->LoadAll();
        });
    }
    // Reload sets this flag and OnLoadFinished clears it, so a LoadAll that comes while a
    // replacement ad is loading is turned away.
    if (isLoadAllInProgress_) return Log::InfoFormat("{0} LoadAll aborting, in progress already [Warning]", logPrefix_);

    Log::InfoFormat("{0} Starting LoadAll, resetting time tracker", logPrefix_);
    DumpAdInfo("LoadAll");
    elapsed_ = {};
    // Loops over a copy because a load handler that runs inside Load can reach Reload, which
    // erases from ads_ and adds to it.
    for (const AdPtr& ad : std::vector(ads_)) {
        if (config_.reloadAdsDespiteReady || !ad->IsReady()) ad->Load();
    }
}

void AdUnitManager::HandleAdLoaded(const AdInfo& info) {
    Log::InfoFormat("HandleAdLoaded  {0} Ad Ready! '{1}' after {2} strategy is {3} Revenue: {4} Precision: {5}",
                    logPrefix_, info.AdUnitId, elapsed_, config_.loadStrategy, info.Revenue, info.Precision);
    RecordRevenue(info);
    DumpAdInfo("HandleAdLoaded");

    if (config_.loadStrategy == AdLoadStrategy::ReadyWhenFirst) {
        OnLoadFinished();
    } else if (LoadingCount() == 0) {
        Log::InfoFormat("{0} unsubscribing as there are no more ads loaded {1}", logPrefix_, elapsed_);
        OnLoadFinished();
    }

    // Runs after OnLoadFinished, so the provider can show the loaded ad while a better one is
    // sought. In the other order OnLoadFinished would clear the in-progress flag that Reload has
    // just set. Once the fail limit is reached, no more raises are made until Show resets it.
    if (UsesBidFloors() && LoadingCount() == 0 && !failLimitReached_) {
        failCounter_ = 0;
        LoadAfter();
    }
}

void AdUnitManager::RecordRevenue(const AdInfo& info) {
    const AdPtr ad = FindById(ads_, info.AdUnitId);
    if (!ad || !info.Revenue) return;
    if (*info.Revenue > 0) {
        if (presumedAdUnitId_ == info.AdUnitId) presumedAdUnitId_.clear();
        ad->Revenue = *info.Revenue;
    } else {
        // No price came with the ad, so it is ranked with PresumedRevenue. If this ad is displayed
        // later with a revenue of 0.03, HandleAdDisplayed makes 0.03 the presumed value for later
        // ads without a price.
        presumedAdUnitId_ = info.AdUnitId;
        ad->Revenue = PresumedRevenue;
        LogEvent(AdFixedRevenueEventName, {});
    }
}

void AdUnitManager::HandleAdLoadFailed(const AdError& error) {
    // Counted before the retry, which is not to hold back the report.
    const int othersLoading = LoadingCount();
    if (UsesBidFloors()) {
        // The counter is compared before it is raised: with 3 retries the first three failures
        // pass, and the fourth finds 3 >= 3 and sets the limit flag, leaving the counter at 4.
        if (failCounter_++ >= numberOfRetries_) failLimitReached_ = true;
        LoadAgain();
    }

    // With no ad ready, the failure is reported only when no other ad was loading. With one ready,
    // WaitForAllLoaded still waits for the others, while another strategy goes on to
    // OnLoadFinished at once.
    if (!IsReady()) {
        if (othersLoading > 0) {
            return Log::InfoFormat("{0} Add load failed '{1}' after {2}, but we have more {3} ads loading", logPrefix_,
                                   error.AdUnitId, elapsed_, LoadingCount());
        }
        Log::InfoFormat("{0}  All ads failed loading after {1}, no more ads loading, setting PrepareFailed", logPrefix_,
                        elapsed_);
        DumpAdInfo("no ads loading");
    } else if (config_.loadStrategy == AdLoadStrategy::WaitForAllLoaded) {
        Log::InfoFormat(othersLoading > 0
                            ? "{0} Ad '{1}' load failed code:{2} error:{3} after {4} other {5} ads still loading"
                            : "{0} Add {1}' load failed code:{2} error:{3} ' after {4} but we already have a ready adg",
                        logPrefix_, error.AdUnitId, error.ErrorCode, error.ErrorMessage, elapsed_, othersLoading);
        if (othersLoading > 0) return DumpAdInfo("HandleAdLoadFailed");
    }
    OnLoadFinished();
}

void AdUnitManager::OnLoadFinished() {
    Log::InfoFormat(
        "{0} All ads finished loading, IsReady = {1} ready ad count {2} ({3} ready, {4} loading ) selected ad = {5} "
        "after {6}",
        logPrefix_, IsReady(), ads_.size(), ReadyCount(), LoadingCount(),
        selectedAd_ ? selectedAd_->AdUnitId() : "null", elapsed_);
    isLoadAllInProgress_ = false;
    DumpAdInfo("OnLoadFinished");
    const AdState outcome = IsReady() ? AdState::Ready : AdState::PrepareFailed;
    if (provider_.State() != outcome) provider_.SetStateInternal(outcome);
}

// The raise: after a success, ask for something better than the best in place of the weakest.
void AdUnitManager::LoadAfter() {
    if (successfulBidFloorReloads_ >= MaxSuccessfulBidFloorReloads) {
        return Log::InfoFormat("{0} LoadAfter skipped. Successful bid floor reload limit reached: {1}/{2}.", logPrefix_,
                               successfulBidFloorReloads_, MaxSuccessfulBidFloorReloads);
    }
    const AdPtr weakest = LowestRevenueAd();
    // Both lookups give the same ad, or both null, when fewer than two ads are ready. Replacing
    // the only ready ad would leave nothing to show during the load.
    if (weakest == HighestRevenueAd()) return;
    // The counter is raised inside this call, so it can't be removed as mere logging:
    // HandleAdLoaded may call LoadAfter again after each replacement, and the count bounds that
    // chain.
    Log::InfoFormat("{0} LoadAfter {1}/{2}", logPrefix_, ++successfulBidFloorReloads_, MaxSuccessfulBidFloorReloads);
    Reload(weakest, RaisedFloor());
}

// The retry. The ad on screen is neither ready nor loading either, but destroying it would lose its reward and close.
void AdUnitManager::LoadAgain() {
    if (ads_.size() < 2) return;
    Log::InfoFormat("{0} LoadAgain ", logPrefix_);
    const auto isIdle = [this](const AdPtr& ad) {
        return !ad->IsReady() && !ad->IsLoading() && !ad->IsShowing() && !(ad == selectedAd_ && isSelectedAdOnScreen_);
    };
    // Takes the idle ad with the lowest known revenue, the first on a tie. Until the fail limit is
    // reached the retry asks for at least as much as the best ready ad; after that LoweredFloor
    // sets the floor. With no ready ad both floors are 0.
    if (const AdPtr idle = Best(ads_, isIdle, std::less()))
        Reload(idle, failLimitReached_ ? LoweredFloor() : RaisedFloor());
}

void AdUnitManager::Reload(const AdPtr& ad, double bidFloor) {
    // Unbound first, so that nothing DestroyAd raises reaches the load handlers. The ad argument
    // must not refer to an element of ads_ itself, since the erase would leave it dangling; both
    // callers pass a local copy.
    ad->OnAdLoaded.RemoveAll(this);
    ad->OnAdLoadFailed.RemoveAll(this);
    std::erase(ads_, ad);
    ad->DestroyAd();

    isLoadAllInProgress_ = true;
    AddWrapper(ad->AdUnitId(), bidFloor)->Load();
}

// A revenue times a percentage times ten is that share of the price of a thousand.
double AdUnitManager::RaisedFloor() {
    // With a best revenue of 0.02 and 20 percent this gives 0.02 * 120 * 10 = 24, against a price
    // of 20 for a thousand.
    return ExpectedRevenue() * (increaseBidFloorByPercent_ + 100.0) * 10;
}

double AdUnitManager::LoweredFloor() {
    const std::uint32_t excessFailures = failCounter_ - numberOfRetries_;
    const std::uint32_t decrease = increaseBidFloorByPercent_ * excessFailures;
    Log::InfoFormat("{0} LoadAgain with decreased bid floor {1} after {2} fails exceeded limit.", logPrefix_, decrease,
                    excessFailures);
    // The subtraction is unsigned and would wrap round for a decrease above 100; the test gives 0
    // from 100 on.
    return (decrease > 99 ? 0 : 100 - decrease) * ExpectedRevenue() * 10;
}

void AdUnitManager::Show(const std::string& placement) {
    failCounter_ = 0;
    failLimitReached_ = false;
    elapsed_ = {};
    if (selectedAd_) {
        Log::InfoFormat(
            "{0} warning, select ad was not null when Show was called, possible multiple concurrent calls - pay "
            "attention",
            logPrefix_);
        UnBindEventsFromSelectedAd();
    }
    DumpAdInfo("Show");

    selectedAd_ = HighestRevenueAd();
    // Set from the selection on, not from OnAdDisplayed, so LoadAgain spares the ad also while it
    // is opening.
    isSelectedAdOnScreen_ = selectedAd_ != nullptr;
    if (!selectedAd_) {
        Log::InfoFormat("{0} Error trying to show: No ad was selected (none was ready?)", logPrefix_);
        return provider_.OnAdShowFailed(nullptr, nullptr);
    }
    // The provider must have created its result before it calls Show.
    provider_.CurrentResult()->Placement = placement;
    BindEventsToSelectedAd();
    LogEvent(AdRevenueEventName, {{FirebaseValueKey, selectedAd_->Revenue}});
    selectedAd_->Show(placement);
}

void AdUnitManager::BindEventsToSelectedAd() {
    selectedAd_->OnAdDisplayed.Add(this, &AdUnitManager::HandleAdDisplayed);
    selectedAd_->OnAdDisplayFailed.Add(this, &AdUnitManager::HandleAdDisplayFailed);
    selectedAd_->OnAdClicked.Add(this, [this](const AdInfo& info) { provider_.OnAdClicked(info); });
    selectedAd_->OnAdRewarded.Add(
        this, [this](const AdInfo& info, const AdReward& reward) { provider_.OnAdRewarded(info, reward); });
    selectedAd_->OnAdClosed.Add(this, &AdUnitManager::HandleAdClosed);
    selectedAd_->OnAdClosed.Add(this, &AdUnitManager::HandleAdClosedReload);
    Log::InfoFormat("{0} Listening to events from selected ad '{1}' after {2}", logPrefix_, selectedAd_->AdUnitId(),
                    elapsed_);
}

// Needs a selected ad. The load handlers stay bound, so the wrapper goes on reporting to
// HandleAdLoaded and HandleAdLoadFailed.
void AdUnitManager::UnBindEventsFromSelectedAd() {
    const AdPtr ad = std::exchange(selectedAd_, {});
    Log::InfoFormat("{0} unbinding from selected ad {1} after {2}", logPrefix_, ad->AdUnitId(), elapsed_);
    ad->OnAdDisplayed.RemoveAll(this);
    ad->OnAdDisplayFailed.RemoveAll(this);
    ad->OnAdClicked.RemoveAll(this);
    ad->OnAdRewarded.RemoveAll(this);
    ad->OnAdClosed.RemoveAll(this);
}

void AdUnitManager::HandleAdDisplayed(const AdInfo& info) {
    // The limit on raised floors counts from one impression to the next.
    successfulBidFloorReloads_ = 0;
    provider_.OnAdShown(info);
    if (!info.Revenue) return;
    if (presumedAdUnitId_ == info.AdUnitId && *info.Revenue > 0) PresumedRevenue = *info.Revenue;
    Log::InfoFormat("OnAdShown Revenue: {0} ", info.Revenue);
}

void AdUnitManager::HandleAdDisplayFailed(const AdInfo& info, const AdError& error) {
    isSelectedAdOnScreen_ = false;
    provider_.OnAdShowFailed(&info, &error);
}

void AdUnitManager::HandleAdClosed(const AdInfo& info) {
    isSelectedAdOnScreen_ = false;
    provider_.OnAdClosed(info);
}

void AdUnitManager::HandleAdClosedReload(const AdInfo& info) {
    if (!selectedAd_) {
        return Log::ErrorFormat("{0} Received AdClosed with selected ad == null, info.AdUnitId = {1}.", logPrefix_,
                                info.AdUnitId);
    }
    // A mismatch is only logged; with reloadAdsOnClose set, the selected ad is reloaded all the
    // same.
    if (selectedAd_->AdUnitId() != info.AdUnitId) {
        Log::InfoFormat(
            "{0} The close came from '{1}' and not from the selected ad '{2}'; revenue reports may be skewed.",
            logPrefix_, info.AdUnitId, selectedAd_->AdUnitId());
    }
    if (!config_.reloadAdsOnClose) return;
    Log::InfoFormat("{0} Reloading ad on close {1}", logPrefix_, selectedAd_->AdUnitId());
    selectedAd_->Load();
}

void AdUnitManager::FetchRemoteConfiguration(const Firebase::RemoteValues& values) {
    if (!values) return;
    const std::string type = engine::ToUpper(FormatName());
    const auto find = [&](const std::string& key) { return Firebase::FindRemoteValue(values, key); };

    if (const auto ids = find(type + AdUnitIDsKey)) ApplyRemoteIds(*ids);
    if (const auto off = find(DisabledBidFloorMechanismKey + type)) {
        // Only the word true, in any letter case, turns the mechanism off; another value turns it
        // on.
        disabledBidFloorMechanism_ = engine::ToUpper(*off) == "TRUE";
    }
    Log::InfoFormat("{0} Bid Floor Mechanism id Disabled: {1}", logPrefix_, disabledBidFloorMechanism_);

    if (const auto percent = find(IncreaseBidFloorKey + type)) {
        // A value that can't be used brings back the configured number, not the last remote one.
        increaseBidFloorByPercent_ = ParseCount(*percent, ConfiguredPercent());
        Log::InfoFormat("{0} IncreaseBidFloorByPercent set to {1} for {2}", logPrefix_, increaseBidFloorByPercent_,
                        type);
    }
    if (const auto retries = find(NumberOfBidRetriesKey + type)) {
        numberOfRetries_ = ParseCount(*retries, ConfiguredRetries());
        Log::InfoFormat("{0} NumberOfBidRetries set to {1} for {2}", logPrefix_, numberOfRetries_, type);
    }
}

// They replace the configured ids until the wrappers exist, and only add to them afterwards.
void AdUnitManager::ApplyRemoteIds(const std::string& ids) {
    const std::string type = engine::ToUpper(FormatName());
    if (ids.empty()) return Log::InfoFormat("{0} There aren't Ids for {1} in the remote config.", logPrefix_, type);
    Log::InfoFormat("{0} Try to add new Ad Unit Ids for {1} : {2}.", logPrefix_, type, ids);

    if (ads_.empty()) {
        adUnitIds_ = SplitAdUnitIds(ids);
        return;
    }
    for (const std::string& id : SplitAdUnitIds(ids)) {
        // Skips ids that already have a wrapper, including one repeated in this list. New wrappers
        // are only added here, not loaded.
        if (FindById(ads_, id)) continue;
        Log::InfoFormat("{0} Added new Ad Unit Id for {1} : {2}.", logPrefix_, type, id);
        adUnitIds_.push_back(id);
        AddWrapper(id, 0);
    }
}

void AdUnitManager::LogEvent(const std::string& prefix, const EventParameters& parameters) const {
    if (const auto firebase = Core::GetService<Firebase::IFirebaseService>()) {
        firebase->LogEvent(prefix + engine::ToLower(FormatName()), parameters);
    }
}

void AdUnitManager::DumpAdInfo(const char* message) {
    Log::InfoFormat("{0} {1} AD INFO STATUS DUMP (multiline): {2}{3}", logPrefix_, format_, message, [this] {
        std::string lines;
        for (int index = 0; const AdPtr& ad : ads_) {
            lines += engine::Format("\n[{0}] Ready: {1} '{2}' {3}  {4} {5}", index++, ad->IsReady(), ad->AdUnitId(),
                                    ad->IsLoading() ? "LOADING " : "not loading",
                                    ad->Revenue > 0 ? engine::Concat("Revenue:", ad->Revenue) : "",
                                    ad->WasShown() ? "WAS SHOWN" : "");
        }
        return lines;
    });
}

}  // namespace Velmora::Advertisements::LevelPlay
