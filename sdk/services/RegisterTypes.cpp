/*
 * Enters the services into the type registry, grouped by area, with interfaces listed beside the
 * classes that implement them. RegisterServiceTypes is the single way in and calls the private
 * helpers one after another. Being listed matters because platform classes are created by
 * searching the registry, not by naming them. Where several classes implement the same interface,
 * that search takes the one registered first, so the order of entries can decide which is used.
 */
#include "sdk/services/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/services/OptionalServices.h"
#include "sdk/services/analytics/AndroidFirebase.h"
#include "sdk/services/analytics/AndroidFirebaseCrashlyticsService.h"
#include "sdk/services/analytics/FirebaseService.h"
#include "sdk/services/attribution/AppsFlyerService.h"
#include "sdk/services/configurator/WebConfiguratorAndFirebaseRemoteConfigHandler.h"
#include "sdk/services/configurator/WebConfiguratorAttributionAdditionalDataSource.h"
#include "sdk/services/configurator/WebConfiguratorRemoteConfigHandler.h"
#include "sdk/services/configurator/WebConfiguratorService.h"
#include "sdk/services/configurator/tools/SecretTestMenu.h"
#include "sdk/services/configurator/tools/UploadConfigDiffService.h"
#include "sdk/services/panels/ConsentFoldout.h"
#include "sdk/services/panels/FirebaseRemoteConfigFoldout.h"
#include "sdk/services/panels/RemoteConfigTesterGui.h"
#include "sdk/services/panels/ServiceFoldouts.h"
#include "sdk/services/privacy/ConsentService.h"
#include "sdk/services/privacy/age/UserAgeRangeConsentView.h"
#include "sdk/services/privacy/identifier/AdvertisingIdConfigNode.h"
#include "sdk/services/privacy/identifier/AdvertisingIdentifierConsentView.h"
#include "sdk/services/privacy/identifier/AndroidAdvertisingIdService.h"
#include "sdk/services/privacy/legal/AndroidUsercentricsNativeProxy.h"
#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"
#include "sdk/services/privacy/legal/UsercentricsConsentView.h"
#include "sdk/services/remoteconfig/AndroidFirebaseRemoteConfig.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigHandler.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigService.h"
#include "sdk/services/revenue/IBusinessLogicService.h"
#include "sdk/services/social/FacebookService.h"

namespace Velmora {
namespace {

// The using directive sits inside the function, as in the next two helpers, so that the names of
// one area do not leak into another.
void RegisterPrivacy(engine::TypeRegistry& registry) {
    using namespace Privacy;
    registry.Add<IConsentService, ConsentService, ConsentConfigNode>();
    // The consent view, its Android proxy and its configuration node go in together, so the view
    // is not known without the parts that belong to it. The age range below follows the same
    // pattern.
    registry.Add<Usercentrics::UsercentricsConsentView, Usercentrics::AndroidUsercentricsNativeProxyWrapper,
                 Usercentrics::Configuration::UsercentricsConfigNode>();
    registry.Add<UserAgeRange::UserAgeRangeConsentView, UserAgeRange::AndroidUserAgeRangeNativeProxyWrapper,
                 UserAgeRange::UserAgeRangeConfigNode>();
    // Unlike the two groups above, this one also has a service, so its interface is listed as
    // well.
    registry.Add<IAdvertisingIdService, AndroidAdvertisingIdService, AdvertisingIdentifierConsentView,
                 AdvertisingIdConfigNode>();
}

// IFirebaseMessagingService is left to RegisterServiceTypes, because no class accompanies it.
void RegisterAnalyticsAndRemoteConfig(engine::TypeRegistry& registry) {
    using namespace Firebase;
    // A class that PlatformBridge is to create must be in the registry: CreatePlatformClass throws
    // InvalidOperationException if nothing registered implements the requested type.
    registry.Add<IFirebaseService, FirebaseService, AndroidFirebase>();
    registry.Add<IFirebaseCrashlyticsService, AndroidFirebaseCrashlyticsService>();
    registry.Add<IFirebaseRemoteConfigService, FirebaseRemoteConfigService, AndroidFirebaseRemoteConfig,
                 FirebaseRemoteConfigHandler, FirebaseRemoteConfigConfigNode>();
}

// These entries are concrete classes and configuration nodes; no interface is listed for this
// area.
void RegisterWebConfigurator(engine::TypeRegistry& registry) {
    using namespace WebConfigurator;
    registry.Add<WebConfiguratorService, WebConfiguratorConfigNode, RemoteDiffConfigNode>();
    // Two remote configuration handlers are registered, one for the web configurator alone and one
    // that combines it with Firebase. Registering both leaves the choice between them open here.
    registry.Add<WebConfiguratorRemoteConfigHandler, WebConfiguratorAndFirebaseRemoteConfigHandler,
                 WebConfiguratorAttributionAdditionalDataSource>();
    registry.Add<UploadConfigDiffService, SecretTestMenu>();
}

// Panels come from several areas, so their names are qualified instead of opened with a using
// directive.
void RegisterPanels(engine::TypeRegistry& registry) {
    registry.Add<Privacy::ConsentFoldout, Privacy::Usercentrics::UsercentricsFoldout>();
    registry.Add<Firebase::FirebaseRemoteConfigFoldout, Firebase::FirebaseSDKFoldout,
                 Firebase::FirebaseCrashlyticsFoldout>();
    registry
        .Add<Facebook::FacebookFoldout, Metadata::ApplicationMetadataFoldout, WebConfigurator::RemoteConfigTesterGui>();
}

}  // namespace

// An application's own implementations are not part of this call and need their own registration.
// The revenue classes are entered by RegisterRevenueTypes.
void RegisterServiceTypes(engine::TypeRegistry& registry) {
    RegisterPrivacy(registry);
    RegisterAnalyticsAndRemoteConfig(registry);
    // The listener is registered along with the service and its configuration node, so it too can
    // be found by type.
    registry.Add<Attribution::IAttributionService, Attribution::AppsFlyerService, Attribution::AppsFlyerConfigNode,
                 Attribution::AppsFlyerListener>();
    registry.Add<Facebook::IFacebookService, Facebook::FacebookService, Facebook::FacebookConfigNode>();
    RegisterWebConfigurator(registry);
    RegisterPanels(registry);
    // Interfaces alone. The class behind IBusinessLogicService is added by RegisterRevenueTypes,
    // and the other four wait for an application to supply one. Listing them here makes the types
    // known even when no implementation exists.
    registry.Add<BusinessLogic::IBusinessLogicService, GameServices::IGameServicesService,
                 Firebase::IFirebaseMessagingService, InAppPurchases::IInAppPurchasesService,
                 TikTokAppEvents::ITikTokAppEventsService>();
}

}  // namespace Velmora
