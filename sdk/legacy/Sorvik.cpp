/*
 * Keeps an older static interface working over services that are looked up at the moment of use.
 * StartSorvik creates the component and ties it to the core's start and end. On each start of the
 * core, OnCoreInitialization links the ad and Facebook events to the facade's own events in the
 * name of bindings_, and the core's end releases that object. The instance, the ad switch and
 * three of the events live in one shared state, so the static calls need no component.
 */
#include "sdk/legacy/Sorvik.h"

#include "engine/core/Console.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/CoreModuleInfo.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/foundation/text/CultureInfo.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"
#include "sdk/services/social/IFacebookService.h"

using namespace Velmora;
using namespace Velmora::Advertisements;

namespace Tarnwick::Quenlite {
namespace {

using Attribution::IAttributionService;
using Privacy::ConsentType;
using Privacy::IConsentService;

struct State {
    engine::Ref<Sorvik> instance;
    // Only ever goes from false to true here, through DisableAds or the saved preference.
    bool noAds = false;
    Sorvik::Event initializationStart;
    Sorvik::Event backFromBackground;
    Sorvik::Event fbInitComplete;
};
engine::Static<State> state;

// Takes the getter as a member pointer, so the service lookup and its null check are written once.
// Callers have a single pointer to test, whether the service or the controller is absent.
template <class Controller>
std::shared_ptr<Controller> Find(std::shared_ptr<Controller> (IAdvertisementsService::*getter)()) {
    const auto ads = Core::GetService<IAdvertisementsService>();
    return ads ? (*ads.*getter)() : nullptr;
}

auto Rewarded() {
    return Find(&IAdvertisementsService::GetRewardedController);
}

auto Interstitial() {
    return Find(&IAdvertisementsService::GetInterstitialController);
}

auto Banner() {
    return Find(&IAdvertisementsService::GetBannerController);
}

void Show(const std::shared_ptr<IAdUnitControllerBase>& controller, const std::string& placement) {
    if (controller && !state->noAds) controller->Show(placement);
}

bool IsReadyOrPrepare(const std::shared_ptr<IAdUnitControllerBase>& controller, const std::string& placement) {
    if (!controller) return false;
    // Readiness is asked again after this, so an ad that gets ready at once already gives true.
    // Otherwise the answer is false and the caller has to ask again later. The noAds switch plays
    // no part here.
    if (!controller->IsReady()) controller->Prepare(placement);
    return controller->IsReady();
}

}  // namespace

const OrderedMap<std::string, std::string>& TrelkCoreModules::Modules() {
    return ModuleInfo::CoreModuleInfo::Versions();
}

engine::Ref<Sorvik> Sorvik::Instance() {
    StartSorvik();
    return state->instance;
}

void Sorvik::StartSorvik() {
    // With a live instance nothing is repeated, which keeps the core's events from being
    // subscribed twice.
    if (state->instance) return;
    // Raised ahead of the component's creation, so a listener has to be added before the first
    // Instance() or StartSorvik() to hear it.
    state->initializationStart();
    const auto node = engine::Scene::Add("Sorvik");
    node->SetPersistent(true);
    state->instance = node->Add<Sorvik>();
    // Brings back the choice that DisableAds(true) saved in an earlier run.
    if (engine::Prefs::GetInt(NoAdsKey) == 1) state->noAds = true;

    Sorvik* const self = state->instance.Get();
    // The direct call covers a core that was up before this component; the subscription covers one
    // that comes up later, or again after a deinitialization.
    if (Core::IsInitialized()) self->OnCoreInitialization();
    Core::InitializationSucceeded().Add(self, &Sorvik::OnCoreInitialization);
    Core::WillDeinitialize().Add(self, [self] { self->bindings_.reset(); });
}

void Sorvik::OnCoreInitialization() {
    Log::Info("Sorvik :: OnCoreInitialization");
    // Must come before the subscriptions below, which are all made in this object's name. A new
    // one is made for each start of the core, since WillDeinitialize released the last.
    bindings_ = std::make_shared<engine::Object>();
    if (const auto crashes = Core::GetService<Firebase::IFirebaseCrashlyticsService>()) {
        // Records the module versions with the crash service, one key per module id.
        for (const auto& [id, version] : TrelkCoreModules::Modules()) crashes->SetCustomKey(id, version);
    }
    // Stays ahead of the Facebook part, which returns early when that service is missing or
    // already initialised.
    RelayAdEvents();

    const auto social = Core::GetService<Facebook::IFacebookService>();
    if (!social) return;
    // The SDK is already up, so the event is raised now instead of waiting for SdkInitialized.
    if (social->IsSdkInitialized()) return state->fbInitComplete();
    social->SdkInitialized.Add(bindings_, [] { state->fbInitComplete(); });
}

void Sorvik::RelayAdEvents() {
    // The lambda keeps a reference to the target, which is fine for the facade's static events but
    // would dangle with a local one.
    const auto relay = [this](Event& from, const engine::Static<Event>& to) {
        from.Add(bindings_, [&to] { (*to)(); });
    };
    if (const auto interstitial = Interstitial()) {
        relay(interstitial->Showing, InterstitialDisplayEvent);
        relay(interstitial->Clicked, InterstitialClickEvent);
        relay(interstitial->ShowFailed, InterstitialFailEvent);
        // Only a successful finish counts as a close; a failed one is just logged here, and
        // InterstitialFailEvent comes from ShowFailed instead.
        interstitial->Finished.Add(bindings_, [](const IAdResult& result) {
            if (result.WasSuccess) return (*InterstitialCloseEvent)();
            Log::Info("Not invoking events on finish as the ad failed");
        });
    }
    if (const auto rewarded = Rewarded()) {
        relay(rewarded->Showing, VideoDisplayEvent);
        relay(rewarded->Clicked, VideoClickEvent);
        // Each finish raises exactly one of three events. Without WasSuccess it is VideoFailEvent,
        // whatever WasRewarded says; with it, the reward decides between VideoSuccessEvent and
        // VideoCancelEvent.
        rewarded->Finished.Add(bindings_, [](const IRewardedAdResult& result) {
            if (!result.WasSuccess) return (*VideoFailEvent)();
            (result.WasRewarded ? *VideoSuccessEvent : *VideoCancelEvent)();
        });
    }
    if (const auto banner = Banner()) {
        relay(banner->Showing, BannerDisplayEvent);
        relay(banner->ShowFailed, BannerDisplayEvent);
    }
}

void Sorvik::OnPause(bool paused) {
    if (!paused) state->backFromBackground();
}

void Sorvik::ShowRewarded(const std::string& placement) {
    Show(Rewarded(), placement);
}

void Sorvik::ShowInterstitial(const std::string& placement) {
    Show(Interstitial(), placement);
}

void Sorvik::ShowBanner(const std::string& placement) {
    Show(Banner(), placement);
}

void Sorvik::HideBanner() {
    if (const auto banner = Banner(); banner && !state->noAds) banner->Hide();
}

void Sorvik::StartCachingInterstitial() {
    if (const auto interstitial = Interstitial(); interstitial && !state->noAds)
        interstitial->Prepare("StartCachingInterstitial");
}

bool Sorvik::IsRewardedReady(const std::string& placement, bool /*withCP*/) {
    return IsReadyOrPrepare(Rewarded(), placement);
}

bool Sorvik::IsInterstitialReady(const std::string& placement) {
    return IsReadyOrPrepare(Interstitial(), placement);
}

void Sorvik::DisableAds(bool pernament) {
    // Without this the switch is not saved, and lasts only as long as the shared state.
    if (pernament) engine::Prefs::SetInt(NoAdsKey, 1);
    state->noAds = true;
}

void Sorvik::ShowWifiSettings() {
    PlatformBridge<SystemSettingsBridge>().StartActivity("android.settings.WIFI_SETTINGS");
}

Sorvik::Event& Sorvik::InitializationStartEvent() {
    return state->initializationStart;
}

Sorvik::Event& Sorvik::BackFromBackgroundEvent() {
    return state->backFromBackground;
}

Sorvik::Event& Sorvik::FbInitComplete() {
    return state->fbInitComplete;
}

bool Sorvik::InitializationComplete() {
    return Core::IsInitialized();
}

// The position is accepted for old callers but not passed on to the overlay.
void Sorvik::ShowFPSCounter(float /*x*/, float /*y*/) {
    if (const auto overlay = Core::GetService<TesterGUI::ITesterGUIService>()) overlay->ShowFPSCounter();
}

void Sorvik::HideFPSCounter() {
    if (const auto overlay = Core::GetService<TesterGUI::ITesterGUIService>()) overlay->HideFPSCounter();
}

std::string Sorvik::GetDeviceRegion() {
    return RegionInfo::Current().TwoLetterISORegionName;
}

engine::Task<> Sorvik::ShowConsent() {
    // With no consent service the task just completes. An exception from the request reaches
    // whoever awaits it, unlike in ShowIdfaPopupInReview.
    if (const auto consent = Core::GetService<IConsentService>())
        co_await consent->AskForConsentAsync(ConsentType::All);
}

engine::Task<> Sorvik::ShowIdfaPopupInReview() {
    const auto identifier = Core::GetService<Privacy::IAdvertisingIdService>();
    const auto consent = Core::GetService<IConsentService>();
    // A cached denial ends it here, so the user is not asked again.
    if (!identifier || !consent || identifier->GetCachedConsentStatus() == Privacy::ConsentStatus::Denied) co_return;
    try {
        co_await consent->AskForConsentAsync(ConsentType::AdvertisingIdentifier);
    } catch (const std::exception&) {
        engine::Console::Error("Error while showing popup");
    }
}

bool Sorvik::HasConversionData() {
    const auto attribution = Core::GetService<IAttributionService>();
    // True when there is no attribution service, so true does not promise data: ConversionData()
    // is then empty.
    return !attribution || attribution->ConversionDataStatus() != Attribution::ConversionStatus::Unspecified;
}

std::optional<EventParameters> Sorvik::ConversionData() {
    const auto attribution = Core::GetService<IAttributionService>();
    return attribution ? attribution->ConversionData() : std::nullopt;
}

std::string Sorvik::GetParameter(const std::string&) {
    throw NotImplementedException(ConfigExceptionMessage);
}

std::string Sorvik::GetLocalParameter(const std::string&) {
    throw NotImplementedException(ConfigExceptionMessage);
}

void Sorvik::ShowMoreGames() {
    // Inside the class this name is the message constant, which hides the namespace of the same
    // name.
    throw NotImplementedException(Advertisements);
}

}  // namespace Tarnwick::Quenlite
