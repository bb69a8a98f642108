#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Delegate.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "sdk/services/EventData.h"

namespace Tarnwick::Quenlite {

// The bridge to the device's own settings screens.
class SystemSettingsBridge {
public:
    virtual ~SystemSettingsBridge() = default;
    virtual void StartActivity(const std::string& action) = 0;
};

struct TrelkCoreModules {
    // Versions by module id.
    static const Velmora::OrderedMap<std::string, std::string>& Modules();
};

// The facade of the SDK's previous generation, over today's services. A missing service makes a call do nothing.
// The ad shortcuts always work; the events are raised only once the component has been started.
class Sorvik final : public engine::Component {
public:
    using Event = engine::Delegate<>;

    static constexpr const char* NoAdsKey = "SORVIK_NO_ADS";
    static constexpr const char* ConfigExceptionMessage =
        "Configuration from Sorvik is no longer supported. Use Core.Config instead.";
    static constexpr const char* Advertisements = "Please use Advertisements";

    // Both make the component if there is none.
    static engine::Ref<Sorvik> Instance();
    static void StartSorvik();

    // Ads. Once they are disabled these five do nothing.
    static void ShowRewarded(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);
    static void ShowBanner(const std::string& placement = "default_banner");
    static void HideBanner();
    [[deprecated("Please use Advertisements")]] static void StartCachingInterstitial();
    // An ad that is not ready is prepared.
    static bool IsRewardedReady(const std::string& placement, bool withCP = false);
    static bool IsInterstitialReady(const std::string& placement);
    static void DisableAds(bool pernament = true);

    static inline engine::Static<Event> VideoSuccessEvent;
    static inline engine::Static<Event> VideoCancelEvent;  // shown, but closed before its reward
    static inline engine::Static<Event> VideoFailEvent;
    static inline engine::Static<Event> VideoDisplayEvent;
    static inline engine::Static<Event> VideoClickEvent;
    static inline engine::Static<Event> InterstitialCloseEvent;
    static inline engine::Static<Event> InterstitialDisplayEvent;
    static inline engine::Static<Event> InterstitialClickEvent;
    static inline engine::Static<Event> InterstitialFailEvent;
    static inline engine::Static<Event> BannerDisplayEvent;  // also when it fails to show

    static void ShowWifiSettings();

    // Deprecated, but working
    [[deprecated]] static Event& InitializationStartEvent();
    [[deprecated]] static Event& BackFromBackgroundEvent();
    [[deprecated]] static Event& FbInitComplete();
    [[deprecated("Please use Core.IsInitialized instead.")]] static bool InitializationComplete();
    [[deprecated("Please use TesterGUI module instead")]] static void ShowFPSCounter(float x = 0.8f, float y = 0.9f);
    [[deprecated("Please use TesterGUI module instead")]] static void HideFPSCounter();
    [[deprecated]] static void SetReviewMode(bool /*reviewMode*/) {}
    [[deprecated("Please use RegionInfo::Current instead.")]] static std::string GetDeviceRegion();
    [[deprecated("Method is obsolete, please use Core Contents service")]] static engine::Task<> ShowConsent();
    [[deprecated("Please use Advertising id")]] engine::Task<> ShowIdfaPopupInReview();
    [[deprecated("Property is obsolete, use property from IAttributionService instead of this property.")]] static bool
    HasConversionData();
    [[deprecated("Property is obsolete, use property from IAttributionService instead of this property.")]] static std::
        optional<Velmora::EventParameters>
        ConversionData();

    // Deprecated, and they throw NotImplementedException
    [[deprecated("Configuration from Sorvik is no longer supported. Use Core.Config instead.")]] static std::string
    GetParameter(const std::string& key);
    [[deprecated("Configuration from Sorvik is no longer supported. Use Core.Config instead.")]] static std::string
    GetLocalParameter(const std::string& key);
    [[deprecated("Please use Advertisements")]] static void ShowMoreGames();

    // Gone: the compiler refuses a use, and says what to do instead
    __attribute__((
        unavailable("Event is obsolete, use event from IAttributionService instead of this event."))) static engine::
        Delegate<const Velmora::EventParameters&>&
        ReceivedConversionData();
    __attribute__((
        unavailable("Method is obsolete, use method from IAttributionService instead of this method."))) static void
    SetCustomUserId(const std::string& customUserId);
    __attribute__((unavailable("Method is obsolete"))) static void TrackNoRewardedVideo(const std::string& placement);
    __attribute__((unavailable("Please use other means of obtainig Id such as Appliction Medatada"))) static std::string
    GetAppId();
    __attribute__((unavailable("Please use Advertisements"))) static bool IsRewardedShowed();

private:
    void OnPause(bool paused) override;
    void OnCoreInitialization();
    void RelayAdEvents();

    // The services' events are heard in this object's name, until the SDK ends.
    std::shared_ptr<engine::Object> bindings_;
};

}  // namespace Tarnwick::Quenlite
