/*
 * Builds a controller for each ad result interface that has a usable controller class, and hands
 * the controllers out by result type. Initialize fills in a missing configuration first, because
 * GetSelector reads the selector class from it. GetAdUnitController starts the service itself if
 * that has not happened yet. Raised events go to the listeners gathered by EventListeners, and
 * full-screen changes are then passed on through AnnounceFullscreenAd.
 */
#include "sdk/advertising/AdvertisementsService.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/IUserJourneyService.h"
#include "sdk/advertising/appopen/IAppOpenAdsService.h"
#include "sdk/advertising/selectors/ISelector.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/privacy/IConsentService.h"

namespace Velmora::Advertisements {
namespace {

constexpr const char* kName = "AdvertisementsService";

// The order of the result matters, since AddController creates the first class in it.
std::vector<const engine::Type*> ControllerTypes(const engine::Type& resultType) {
    return TypesServing(resultType, engine::TypeOf<IAdUnitControllerBase>());
}

}  // namespace

// Cross-promotion comes first because the first prepare asks it for the pattern.
void AdvertisementsService::Describe(engine::TypeBuilder<AdvertisementsService>& type) {
    type.Base<IAdvertisementsService>()
        .Attribute(RequiredServices<>())
        .Attribute(InitializeAfterServices<Engine::IEngineHostService, Attribution::IAttributionService,
                                           Privacy::IConsentService, IUserJourneyService>(
            {"Velmora.CrossPromo.CrossPromoService"}));
}

std::vector<const engine::Type*> AdvertisementsService::GetAdResultTypes() {
    auto types = ReflectionUtility::GetInheritingTypes(engine::TypeOf<IAdResult>(), true, true);
    // Result classes inherit from IAdResult as well, so they are dropped here along with
    // interfaces that no controller serves. AddController relies on this when it takes the first
    // controller type without checking for an empty list.
    std::erase_if(types,
                  [](const engine::Type* type) { return !type->IsInterface() || ControllerTypes(*type).empty(); });
    return types;
}

void AdvertisementsService::Initialize() {
    if (isInitialized_) return;
    // Set before the controllers are built, so that one that calls GetAdUnitController during its
    // own start gets a lookup in the list so far and not a second run of Initialize.
    hasStarted_ = true;

    if (const auto config = AdvertisementsExtensions::ConfigNode(); config->adUnitConfigs.empty()) {
        Log::InfoFormat("[{0}] No ad unit configurations found, creating defaults", kName);
        config->InitializeTypes();
    }

    controllers_.clear();
    for (const engine::Type* resultType : GetAdResultTypes()) AddController(*resultType);
    if (controllers_.empty()) Log::InfoFormat("[{0}] No suitable providers found", kName);

    // Deinitialize leaves both flags set, so a later Initialize returns at once and the quit
    // handler below is added a single time.
    isInitialized_ = true;
    if (const auto host = Core::GetService<Engine::IEngineHostService>()) {
        host->ApplicationQuit.Add(this, &AdvertisementsService::Deinitialize);
    }
}

void AdvertisementsService::AddController(const engine::Type& resultType) {
    const auto types = ControllerTypes(resultType);
    if (types.size() > 1) {
        Log::InfoFormat("[{0}:{1}] Multiple controller types found for {2},", kName, "Initialize", resultType.Name());
    }
    // Several candidates are just logged, and the first is used. If it cannot be created, this
    // kind of ad stays without a controller and GetAdUnitController returns null for it.
    if (!types.front()->IsCreatable()) {
        Log::InfoFormat("[{0}:{1}] Failed creating an instance of {2}", kName, "Initialize",
                        engine::Concat("AdUnitController<", resultType.Name(), ">"));
        Log::InfoFormat("[{0}] Controller not created for {1}", kName, resultType);
        return;
    }
    const auto controller = types.front()->Create().Share<IAdUnitControllerBase>();
    // Listed before it is started, so the controller can already be looked up and can receive
    // events while its Initialize runs.
    controllers_.push_back(controller);
    controller->Initialize();
}

void AdvertisementsService::Deinitialize() {
    for (const auto& controller : controllers_) controller->Deinitialize();
}

std::shared_ptr<IAdUnitControllerBase> AdvertisementsService::GetAdUnitController(const engine::Type& resultType) {
    if (!hasStarted_) Initialize();
    for (const auto& controller : controllers_) {
        if (controller->ResultType() == resultType) return controller;
    }
    Log::InfoFormat("[{0}:{1}] could not find an instance of controller for result type {2}", kName,
                    "GetAdUnitController", resultType.Name());
    return nullptr;
}

std::shared_ptr<ISelector> AdvertisementsService::GetSelector(const engine::Type& resultType) const {
    const engine::Type* type = AdvertisementsExtensions::ConfigNode()->GetSelectorTypeForAdUnit(resultType);
    // After this log the code falls through to the throw at the end, as it does for a class that
    // cannot be created or is not an ISelector.
    if (!type) {
        Log::ErrorFormat("[Advertisements:{0}] NO SELECTOR TYPE FOUND for {1}.", "GetSelector", resultType.Name());
    } else if (type->IsCreatable() && type->IsA(engine::TypeOf<ISelector>())) {
        const auto selector = type->Create().Share<ISelector>();
        // The new selector is told its kind of ad before the caller gets it.
        selector->PrepareAdUnit(resultType);
        return selector;
    }
    throw Exception(engine::Format(
        "[{0}:{1}] Failed creating selector instance of '{2}'. Please ensure selector type is set to {3}", kName,
        "GetSelector", type ? type->FullName() : "", PatternSelectorTypeName));
}

std::vector<std::shared_ptr<engine::Object>> AdvertisementsService::EventListeners() const {
    // The copied shared pointers keep the listeners alive during the dispatch, and a change to
    // controllers_ does not disturb the loop in RaiseEvent.
    std::vector<std::shared_ptr<engine::Object>> listeners(controllers_.begin(), controllers_.end());
    // Looked up for each event because the app-open service starts after this one.
    if (auto appOpen = Core::GetService<AppOpen::IAppOpenAdsService>()) listeners.push_back(std::move(appOpen));
    return listeners;
}

void AdvertisementsService::AnnounceFullscreenAd(bool isShown) {
    // A standard exception from a listener ends here in the log, so it does not reach the code
    // that raised the event.
    try {
        FullscreenAdShown(isShown);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}] Exception while invoking event {2}.", kName, "FullscreenAdShown", error);
    }
}

}  // namespace Velmora::Advertisements
