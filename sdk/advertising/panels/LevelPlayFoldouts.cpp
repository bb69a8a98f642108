/*
 * Fills two panels for the mediation SDK. The first lists identifiers and adapter versions to copy
 * and starts the SDK's own checks. The second needs an initialised SDK: it either builds its
 * content at once or offers a button that initialises first and builds afterwards. From each
 * unit's controller it finds the LevelPlay provider, then that provider's manager, and gives each
 * ad of the manager its own block of buttons, polled flags and logged events.
 */
#include "sdk/advertising/panels/LevelPlayFoldouts.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/os/Clipboard.h"
#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/levelplay/LevelPlayInitializer.h"
#include "sdk/advertising/levelplay/LevelPlayNetworks.h"
#include "sdk/advertising/levelplay/LevelPlayProviderBase.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/services/attribution/IAttributionService.h"

using engine::Console;

namespace Velmora::TesterGUI {
namespace {

using namespace Advertisements;
using namespace Advertisements::LevelPlay;

constexpr int kRefreshMs = 200;

// The button copies all versions as one text, while each row copies just its own. An adapter A of
// version 1.2 is "A: 1.2" in the joint text and "A 1.2" in its row. The callback captures the
// finished text by value, since the adapter list need not live until the press.
void AddAdapters(IElementFactory& factory, const std::vector<LevelPlayAdapterVersionInfo>& adapters) {
    std::string text = "Android adapters:\n";
    for (const auto& [name, version] : adapters) text += name + ": " + version + "\n";
    factory.AddButton("Copy adapter versions:", [text] {
        engine::Clipboard::SetText(text);
        Console::Log("[LevelPlayFoldout] Copied adapter info");
    });
    for (const auto& [name, version] : adapters) factory.AddCopiableValue("", name + " " + version);
}

// Several ids of one format give several rows with the same caption, and a format without ids
// gives none.
void AddAdUnitIds(IElementFactory& factory, const LevelPlayConfigNode& config) {
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
        for (const std::string& id : config.GetAdUnitIds(format)) {
            factory.AddCopiableValue(engine::Value::Of(format).ToText(), id);
        }
    }
}

// Pairs a text with the member function that supplies its value, so a further flag takes one more
// entry. Each flag gets a label and a timer of its own. The callback copies the pair and the ad
// pointer, because the list ends with the loop and the ad must still exist at each tick.
void AddFlags(IElementFactory& factory, const AdPtr& ad) {
    using Flag = std::pair<const char*, bool (LevelPlayAdBase::*)() const>;
    for (const Flag& flag : {Flag{"Ready={0}", &LevelPlayAdBase::IsReady},
                             {"Loading={0}", &LevelPlayAdBase::IsLoading},
                             {"WasLoaded={0}", &LevelPlayAdBase::WasLoaded},
                             {"Failed={0}", &LevelPlayAdBase::IsFailed},
                             {"WasShown={0}", &LevelPlayAdBase::WasShown}}) {
        const LabelPtr label = factory.AddLabel("");
        factory.ExecuteEvery(
            [label, flag, ad] { label->SetText(engine::Format(flag.first, std::invoke(flag.second, ad))); },
            kRefreshMs);
    }
}

// The log is created first so that the button callbacks can capture it, but its element is added
// after the flags and so stands below them.
void BuildAdUnitControls(IElementFactory& factory, const AdPtr& ad) {
    const auto log = factory.GetLogFoldout("Logs");
    factory.AddButton("Load Ad", [log, ad] {
        log->LogSent("Load");
        ad->Load();
    });
    factory.AddButton("Show Ad", [log, ad] {
        log->LogSent("Show");
        ad->Show("test");
    });
    // The cast is null for an ad that is not a banner, which then gets neither of these two
    // buttons.
    if (const auto banner = std::dynamic_pointer_cast<BannerWrapper>(ad)) {
        factory.AddButton("Hide Ad", [banner] { banner->HideAd(); });
        factory.AddButton("Destroy A", [banner] { banner->DestroyAd(); });
    }
    AddFlags(factory, ad);
    factory.Add(log->GetVisualElement());

    // The outer lambda captures by reference and is used within this call alone. The inner one is
    // stored by the event, so it copies the log pointer and the name, which must be a string
    // literal or live as long. It takes whatever arguments an event has and logs the name without
    // them.
    const auto listen = [&](auto& event, const char* name) {
        event.Add(&factory, [log, name](const auto&...) { log->LogIncoming(name); });
    };
    listen(ad->OnAdLoaded, "OnAdLoaded");
    listen(ad->OnAdLoadFailed, "OnAdLoadFailed");
    listen(ad->OnAdDisplayed, "OnAdDisplayed");
    listen(ad->OnAdDisplayFailed, "OnAdDisplayFailed");
    listen(ad->OnAdClicked, "OnAdClicked");
    listen(ad->OnAdClosed, "OnAdClosed");
}

// Returns quietly if the service, the controller or a LevelPlay provider is absent, which leaves
// the caller's sub-panel empty.
void BuildAdUnit(IElementFactory& factory, const engine::Type& resultType) {
    const auto service = Core::GetService<IAdvertisementsService>();
    const auto controller = service ? service->GetAdUnitController(resultType) : nullptr;
    if (!controller) return;
    const auto provider = std::dynamic_pointer_cast<LevelPlayProviderBase>(
        FirstProvider(controller->Providers(), As<LevelPlayProviderBase>));
    if (!provider) return;

    for (const AdPtr& ad : provider->Manager().Ads()) BuildAdUnitControls(factory.AddSubFactory(ad->AdUnitId()), ad);
    // These two go to the manager and so concern the unit as a whole, unlike the buttons in the
    // blocks above. Hide and Destroy go through the controller instead.
    factory.AddButton("LoadAll", [provider] { provider->Manager().LoadAll(); });
    factory.AddButton("Show", [provider] { provider->Manager().Show("Test"); });
    if (const auto banner = std::dynamic_pointer_cast<IBannerController>(controller)) {
        factory.AddButton("Hide", [banner] { banner->Hide(); });
        factory.AddButton("Destroy", [banner] { banner->Destroy(); });
    }
}

void BuildAds(IElementFactory& factory) {
    // Removes the initialise button when the build follows a press, and the earlier blocks if the
    // build runs again.
    factory.Clear();
    BuildAdUnit(factory.AddSubFactory("Interstitials"), engine::TypeOf<IInterstitialAdResult>());
    BuildAdUnit(factory.AddSubFactory("Rewardeds"), engine::TypeOf<IRewardedAdResult>());
    BuildAdUnit(factory.AddSubFactory("Banners"), engine::TypeOf<IBannerAdResult>());
    factory.AddLogFoldout("Logs");
}

}  // namespace

void LevelPlayFoldout::FillContent(IElementFactory& factory) {
    const auto config = LevelPlayConfigNode::Get();
    factory.AddCopiableValue("App Key", config->appKey);
    factory.AddCopiableValue("AdMob ID", config->adMobAppId);
    factory.AddCopiableValue("Service ID", config->serviceId);
    if (const auto attribution = Core::GetService<Attribution::IAttributionService>()) {
        factory.AddCopiableValue("UserJourney Attribution Id (UniqueDeviceId)", attribution->UniqueDeviceId());
    } else {
        factory.AddLabel("(No User Journey Attribution Id (UniqueDeviceId)).");
    }

    factory.AddButton("Test Suite", [] {
        // The suite is launched from the callback, so that it starts only after initialisation has
        // been ensured.
        LevelPlayInitializer::EnsureIronSourceIsInitialized([] {
            Console::Log("[LevelPlayFoldout] Launching test suite.");
            MediationSdk::Current().LaunchTestSuite();
        });
    });
    factory.AddButton("Validate Integration", [] {
        Console::Log("[LevelPlayFoldout] Validating integration. (check native logs)");
        MediationSdk::Current().ValidateIntegration();
    });

    const auto adapters = LevelPlayAdapterVersionInfo::AdapterList();
    if (adapters.empty()) {
        factory.AddLabel("Adapter info not available.\nThis is normal when running in editor.");
        return;
    }
    AddAdapters(factory.AddSubFactory("Adapter Versions"), adapters);
    AddAdUnitIds(factory.AddSubFactory("Ad Unit Ids:"), *config);
}

void LevelPlayDebugFoldout::Describe(engine::TypeBuilder<LevelPlayDebugFoldout>& type) {
    type.Base<ITesterGUIFoldout>().Attribute(DefaultVisibilityAttribute{false});
}

void LevelPlayDebugFoldout::FillContent(IElementFactory& factory) {
    if (LevelPlayInitializer::IsInitialized()) return BuildAds(factory);

    const ButtonPtr button = factory.AddButton("Ensure LevelPlay initialized", {});
    // The button stores this callback itself, so it is captured as a raw pointer: a shared one
    // would form a cycle and never be freed. The panel is held by a Ref, because initialisation
    // may end after the panel has gone, and the build is then dropped.
    button->clicked.Add([button = button.get(), panel = engine::Ref(&factory)] {
        button->SetText("Initializing, wait");
        LevelPlayInitializer::EnsureIronSourceIsInitialized([panel] {
            if (panel) BuildAds(*panel);
        });
    });
}

}  // namespace Velmora::TesterGUI
