/*
 * Drives the SDK for the game: at the start it fetches remote values and prepares the ad
 * controllers, whose events then lead back here. A show stores its placement and callbacks before
 * it calls the controller, and the Finished event picks the callback, sends the design events and
 * turns the music up again. Interstitial closes go on to RealAdsManager, which has the next one
 * loaded. Whether ads are on is asked of RealAdsManager at each use, so a change there takes
 * effect at the next call.
 */
#include "game/live/ads/SorvikManager.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/live/analytics/GameAnalytics.h"
#include "game/live/store/StoreManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/BannerStrip.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DVR.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/appopen/IAppOpenAdsService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

using engine::Concat;
using engine::Console;

namespace game {
namespace {

using namespace Velmora::Advertisements;

constexpr float kRemoteValuesDelay = 1;
constexpr float kBannerDelay = 5;
constexpr std::array kAdMilestones{10, 20, 30, 50};

// IsAdsRemoved is true while ads are shown, so it is not negated here. Without a RealAdsManager
// ads count as off.
bool AreAdsOn() {
    const auto policy = RealAdsManager::Instance();
    return policy && policy->IsAdsRemoved();
}

// Looked up afresh, since the SDK may have been restarted.
template <class T>
bool IsUnitReady() {
    const auto service = Core::GetService<IAdvertisementsService>();
    // The result type T picks the controller: IRewardedAdResult asks about videos,
    // IInterstitialAdResult about interstitials. A missing service or controller counts as not
    // ready.
    const auto controller = service ? service->GetController<T>() : nullptr;
    return controller && controller->IsReady();
}

void Mute() {
    SetMusicVolume(0);
}

// On a copy, since the callback may ask for the next ad.
void Run(SorvikManager::Action callback) {
    if (callback) callback();
}

}  // namespace

void SetMusicVolume(float volume) {
    if (const auto sound = SoundManager::Instance()) sound->MusicSource->SetVolume(volume);
}

void SorvikConsent::Describe(engine::TypeBuilder<SorvikConsent>& type) {
    type.Field("startObject", &SorvikConsent::startObject);
}

void SorvikManager::OnStart() {
    InitializeSorvik();
    InvokeRepeating(1, 1, [this] { ++TimeSeconds; });
}

void SorvikManager::InitializeSorvik() {
    Console::Log("Sorvik INTIALIZE AND START");
    // The fetch may end after this component has gone, so both callbacks hold a Ref and test it
    // before they touch the manager.
    const auto onLoaded = [self = engine::Ref(this)](const Velmora::Firebase::RemoteValues& values) {
        if (!self) return;
        Console::Log("RC Fetch Sucessfully");
        self->firebaseRCData = RemoteValues(*values);
        self->SetRemoteOrLocalValues(false);
    };
    const auto onFailed = [self = engine::Ref(this)] {
        Console::Log("RC Fetch Failed...!!!");
        if (self) self->SetRemoteOrLocalValues(true);
    };
    if (const auto remote = Core::GetService<Velmora::Firebase::IFirebaseRemoteConfigService>()) {
        remote->FetchRemoteConfig(onLoaded, onFailed);
    } else {
        // Without the service the failure path is taken by hand, so that GetUniversalData still
        // runs and fills in the defaults.
        onFailed();
    }
    InitAds();
}

// The flag is only logged; both outcomes lead to the same reading. After a failed fetch
// firebaseRCData is still empty, so each read gives its default.
void SorvikManager::SetRemoteOrLocalValues(bool isLocal) {
    Console::Log(Concat("RC Fetch isLocal: ", isLocal));
    Invoke(kRemoteValuesDelay, &SorvikManager::GetUniversalData);
}

void SorvikManager::GetUniversalData() {
    interstitialInterval_secsValue = firebaseRCData.GetIntData("no_touch_ad_time_interval_home_screen", 45);
    betweenAds_Value = firebaseRCData.GetIntData("is_is_ad_time_interval", 40);
    notouch_ad_active = firebaseRCData.GetBoolData("no_touch_ad_active", true);
    ios_review_active = firebaseRCData.GetBoolData("ios_review", false);
    DVR::IS_DISPLAY_DEFAULT_TIME = firebaseRCData.GetIntData("is_display_default_time", 295);
    // A remote "300" gives 300 here; a missing or unreadable value gives 240.
    DVR::NOADSFOREVER_TIME = firebaseRCData.GetIntData("rv_noadsforever_time", 240);

    Console::Log(Concat("interstitial_interval_secs: ", interstitialInterval_secsValue));
    Console::Log(Concat("betweenAds_Value: ", betweenAds_Value));
    Console::Log(Concat("notouch_ad_active: ", notouch_ad_active));
    Console::Log(Concat("ios_review_active: ", ios_review_active));
    Console::Log(Concat("IS DisplayTime: ", *DVR::IS_DISPLAY_DEFAULT_TIME, ", ", *DVR::NOADSFOREVER_TIME));
}

void SorvikManager::InitAds() {
    const auto service = Core::GetService<IAdvertisementsService>();
    if (!service) return;

    // Each controller gets its listeners before Prepare, so that no event of the first load is
    // missed. One that the service does not supply stays null, and the methods that use it test
    // for that.
    if ((interstitialController_ = service->GetInterstitialController())) {
        interstitialController_->Showing.Add(this, Mute);
        interstitialController_->Finished.Add(this, &SorvikManager::Sorvik_InterstitialCloseEvent);
        interstitialController_->Prepare();
    }
    if ((rvController_ = service->GetRewardedController())) {
        rvController_->Showing.Add(this, Mute);
        rvController_->Finished.Add(this, &SorvikManager::OnVideoFinished);
        rvController_->Prepare();
    }
    if ((bannerController_ = service->GetBannerController())) {
        ListenToBanner();
        bannerController_->Prepare();
    }
    if (const auto appOpen = Core::GetService<AppOpen::IAppOpenAdsService>()) appOpen->LoadAdIfConditionsAreMet();
}

void SorvikManager::OnFocus(bool focused) {
    const auto appOpen = Core::GetService<AppOpen::IAppOpenAdsService>();
    // Only a return to the game offers an app-open ad, and only while ads are on; losing focus
    // does nothing.
    if (!focused || !appOpen || !AreAdsOn()) return;
    appOpen->DisableAds(false);
    appOpen->ShowAdIfConditionsAreMet();
}

bool SorvikManager::isRVAailable() const {
    return IsUnitReady<IRewardedAdResult>();
}

void SorvikManager::ShowRewardAds(std::string placement, Action onComplete, Action onFail) {
    if (!rvController_) return;
    UIManager::Instance()->ResetTapAndHold2();
    // Stored before Show, since a show that fails at once may reach OnVideoFinished before Show
    // returns.
    placeMentRV_ = std::move(placement);
    onVideoComplete_ = std::move(onComplete);
    onVideoFail_ = std::move(onFail);
    rvController_->Show();
}

// A failed or abandoned show ends here too, so ShowFailed needs no listener.
void SorvikManager::OnVideoFinished(const IRewardedAdResult& result) {
    TimeSeconds = 0;
    // Both flags are needed for the reward: a video that was shown but left early has no reward
    // and takes the failure path.
    if (result.WasSuccess && result.WasRewarded) {
        Sorvik_VideoSuccessEvent();
    } else {
        Sorvik_VideoFailEvent();
    }
    SetMusicVolume(SoundManager::kMusicVolume);
}

void SorvikManager::Sorvik_VideoSuccessEvent() {
    // Taken out before the callback runs, because the callback may start another video and store a
    // new placement. The local copy still names this one, so "StoreEnergy" is logged as
    // "rv_StoreEnergy".
    const std::string placement = std::exchange(placeMentRV_, {});
    Event_AdWatched("rv_watch");
    Run(onVideoComplete_);
    LogEvent("rv_" + placement);
}

void SorvikManager::Sorvik_VideoFailEvent() {
    // Cleared before the callback for the same reason: clearing afterwards would erase the name of
    // a video that the callback has just asked for.
    placeMentRV_.clear();
    Run(onVideoFail_);
}

bool SorvikManager::isIntersetialAvaialble(std::string_view) const {
    return IsUnitReady<IInterstitialAdResult>();
}

bool SorvikManager::isIntersetialAvaialble() const {
    return AreAdsOn() && IsUnitReady<IInterstitialAdResult>();
}

// With ads off the callback is neither stored nor run. Otherwise it is stored before the readiness
// check, so that it is in place both for a show now and for a later close.
void SorvikManager::ShowInterstitialAd(std::string placement, Action onComplete) {
    UIManager::Instance()->ResetTapAndHold2();
    if (!AreAdsOn()) return SetMusicVolume(1);

    onInterstitialClosed_ = std::move(onComplete);
    if (isIntersetialAvaialble()) return ShowInterstitialAd(std::move(placement));
    Console::Log("1.INTERSETIAL ADS CACHING");
    Console::Log("INtersetial not available");
    CacheInterstitial();
}

// Does not ask whether an interstitial is ready, and leaves the stored callback as it is.
void SorvikManager::ShowInterstitialAd(std::string placement) {
    UIManager::Instance()->ResetTapAndHold2();
    if (!AreAdsOn() || !interstitialController_) return;
    Console::Log("1.INTERSETIAL ADS START");
    placeMentInter_ = std::move(placement);
    interstitialController_->Show();
}

void SorvikManager::GetInterstitalAd() {
    if (AreAdsOn()) ShowInterstitialAd("Gameplay");
}

void SorvikManager::CacheInterstitial() {
    if (interstitialController_) interstitialController_->Prepare();
}

// Runs for failed shows too: the callback and the follow-up in RealAdsManager happen either way,
// but the two design events are sent only after a success. A level-up interstitial sends
// "is_watch" and "interstitial_general_is".
void SorvikManager::Sorvik_InterstitialCloseEvent(const IInterstitialAdResult& result) {
    TimeSeconds = 0;
    const std::string placement = std::exchange(placeMentInter_, {});
    if (result.WasSuccess) Event_AdWatched("is_watch");
    Run(onInterstitialClosed_);
    if (result.WasSuccess) LogEvent("interstitial_" + placement);
    SetMusicVolume(SoundManager::kMusicVolume);
    // Comes last, because it loads the next interstitial and may open the store's offer, which
    // should follow the callback.
    RealAdsManager::Instance()->InterstitialCloseEvent();
}

// The strip stays reserved while a full-screen ad hides the banner, so that the tabs do not jump.
void SorvikManager::ListenToBanner() {
    // Showing reserves the strip and only HideBanner frees it; the finish and failure events are
    // just logged.
    bannerController_->Showing.Add(this, [] {
        Console::Log("Banner Show Event");
        BannerStrip::SetOccupied(true);
    });
    bannerController_->Finished.Add(this, [](const IBannerAdResult&) { Console::Log("Banner Finish Event"); });
    bannerController_->ShowFailed.Add(this, [] { Console::Log("Banner Fail Event"); });
    bannerController_->AvailabilityChanged.Add(this, [this](bool ready) {
        Console::Log(Concat("Banner Ads Ready : ", ready));
        // Each change restarts the wait, so a burst leads to a single display. Changes at 0 and 3
        // seconds give one BannerDisplay at 8 seconds.
        CancelInvoke(&SorvikManager::BannerDisplay);
        Invoke(kBannerDelay, &SorvikManager::BannerDisplay);
    });
}

void SorvikManager::BannerDisplay() {
    // The call goes through RealAdsManager, which applies the ad policy and comes back to
    // ShowBanner here.
    RealAdsManager::Instance()->DisplayBanner();
    if (AreAdsOn()) StoreManager::Instance()->CheckRemoveAdsStatus();
}

void SorvikManager::ShowBanner(bool showBanner) {
    if (!AreAdsOn() || !bannerController_) return;
    if (showBanner) {
        bannerController_->Show();
    } else {
        HideBanner();
    }
}

// Does not ask whether ads are on, so a banner can still be taken down after they were switched
// off. ShowBanner(false) would return early in that case. The strip is freed even without a
// controller.
void SorvikManager::HideBanner() {
    if (bannerController_) bannerController_->Hide();
    BannerStrip::SetOccupied(false);
}

void SorvikManager::LogEvent(const std::string& eventName, std::map<std::string, std::string> fields) {
    GameAnalytics::Send({.name = eventName, .fields = std::move(fields)});
}

void SorvikManager::Event_AdWatched(const std::string& eventName) {
    Console::Log("Ad Watched event: " + eventName);
    LogEvent(eventName);
}

void SorvikManager::AdWatched() {
    // The counter goes up inside the logged text, so this line cannot be dropped as mere logging.
    // The tenth ad sends "ads_watched_10"; the eleventh and the fortieth send nothing.
    Console::Log(Concat("Ad Watched Counter: ", ++adsWatched_));
    if (std::ranges::count(kAdMilestones, adsWatched_) > 0) Event_AdWatched(Concat("ads_watched_", adsWatched_));
}

void SorvikManager::AF_Revenue_Events(const std::string& currency, const std::string& revenue,
                                      const std::string& quantity, const std::string& content_id) {
    Console::Log(Concat("Currency : ", currency, " Revenue : ", revenue, " Quantity: ", quantity, " ID: ", content_id));
    // Without the attribution service the purchase is only logged. The amounts are passed on as
    // the texts they came in, with no parsing.
    if (const auto attribution = Core::GetService<Velmora::Attribution::IAttributionService>()) {
        attribution->SendEvent("af_purchase", {{"af_currency", currency},
                                               {"af_revenue", revenue},
                                               {"af_quantity", quantity},
                                               {"af_content_id", content_id}});
    }
}

}  // namespace game
