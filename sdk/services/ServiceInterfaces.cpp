// The names by which services depend on each other.
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/services/OptionalServices.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/attribution/IAttributionAdditionalDataSource.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/services/revenue/IBusinessLogicService.h"
#include "sdk/services/social/IFacebookService.h"

namespace Velmora {
namespace {

using engine::TypeBuilder;
using Initialization::kEssentialService;

// Marks an interface as a name under which a service can be identified, with ICoreService as its
// described base. Returning the builder lets a caller chain a further attribute, as the essential
// services do.
template <class T>
TypeBuilder<T>& Identifying(TypeBuilder<T>& type) {
    // The word template is required because the builder's type depends on T; without it the angle
    // bracket would be read as a comparison.
    return type.template Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
}

}  // namespace

void Privacy::IConsentService::Describe(TypeBuilder<IConsentService>& type) {
    Identifying(type);
}

void Privacy::IAdvertisingIdService::Describe(TypeBuilder<IAdvertisingIdService>& type) {
    Identifying(type);
}

// Not marked essential, which fits Tracker, where a missing attribution service only makes Send
// return false.
void Attribution::IAttributionService::Describe(TypeBuilder<IAttributionService>& type) {
    Identifying(type);
}

// Skips Identifying on purpose of its role: it describes a data source derived from another one,
// not a service, so it gets neither the ICoreService base nor the identifying mark.
void Attribution::IAttributionAdditionalDataSourceWithTimeout::Describe(
    TypeBuilder<IAttributionAdditionalDataSourceWithTimeout>& type) {
    type.Base<IAttributionAdditionalDataSource>();
}

// The essential mark is added to the identifying one, not put in its place. Analytics, Crashlytics
// and remote configuration carry both.
void Firebase::IFirebaseService::Describe(TypeBuilder<IFirebaseService>& type) {
    Identifying(type).Attribute(kEssentialService);
}

void Firebase::IFirebaseCrashlyticsService::Describe(TypeBuilder<IFirebaseCrashlyticsService>& type) {
    Identifying(type).Attribute(kEssentialService);
}

void Firebase::IFirebaseRemoteConfigService::Describe(TypeBuilder<IFirebaseRemoteConfigService>& type) {
    Identifying(type).Attribute(kEssentialService);
}

// The one Firebase interface here without the essential mark, as an application may well provide
// no implementation.
void Firebase::IFirebaseMessagingService::Describe(TypeBuilder<IFirebaseMessagingService>& type) {
    Identifying(type);
}

void Facebook::IFacebookService::Describe(TypeBuilder<IFacebookService>& type) {
    Identifying(type);
}

// The mark sits on the interface, so dependants can name it without knowing BusinessLogicService.
void BusinessLogic::IBusinessLogicService::Describe(TypeBuilder<IBusinessLogicService>& type) {
    Identifying(type);
}

void GameServices::IGameServicesService::Describe(TypeBuilder<IGameServicesService>& type) {
    Identifying(type);
}

void InAppPurchases::IInAppPurchasesService::Describe(TypeBuilder<IInAppPurchasesService>& type) {
    Identifying(type);
}

// Tracker asks Core for this very type, so an implementation has to be reachable through it and
// not just under its own class.
void TikTokAppEvents::ITikTokAppEventsService::Describe(TypeBuilder<ITikTokAppEventsService>& type) {
    Identifying(type);
}

}  // namespace Velmora
