/*
 * Defines contracts through which modules can use game services, push messaging, a store and
 * TikTok events without depending on a particular implementation. Calls go through the virtual
 * methods, and news comes back through the public delegates, which an implementation has to invoke
 * itself. Since an implementation may be absent, users must be ready for a null service, as
 * Tracker is.
 */
#pragma once

#include <optional>

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/EventData.h"

// Services for which the SDK ships no class. The other modules use them if the application registers one.
namespace Velmora {

namespace GameServices {
// The base is virtual here and in the other interfaces, so a class that inherits ICoreService by
// several paths holds just one.
class IGameServicesService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IGameServicesService>& type);
    virtual bool IsLoggedIn() const = 0;
    virtual std::string PlayerID() const = 0;

    engine::Delegate<> LogInSuccessful;
    engine::Delegate<> LogInFailed;
};
}  // namespace GameServices

namespace Firebase {
class IFirebaseMessagingService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IFirebaseMessagingService>& type);
    // Empty until one has been received.
    virtual std::string PushToken() const = 0;

    engine::Delegate<const std::string&> TokenReceived;
};
}  // namespace Firebase

namespace InAppPurchases {
// The flags start out false, so an implementation must set Succeeded itself for a completed
// purchase.
struct Purchase {
    std::string ProductId;
    // Text, not a number: IapRevenueTracking parses it with TryParseAmount and adds no revenue if
    // that fails.
    std::string BaseCost;
    bool IsSubscription = false;
    bool Succeeded = false;
    bool IsRestored = false;
};

class IInAppPurchasesService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IInAppPurchasesService>& type);

    engine::Delegate<const Purchase&> PurchaseUpdated;
    engine::Delegate<const Purchase&> SubscriptionRenewed;
};
}  // namespace InAppPurchases

namespace TikTokAppEvents {
// The values are implicit, from 0 for ACHIEVE_LEVEL to 19 for UNLOCK_ACHIEVEMENT, so an insertion
// shifts all that follow.
enum class TikTokStandardEventName {
    ACHIEVE_LEVEL,
    ADD_PAYMENT_INFO,
    COMPLETE_TUTORIAL,
    CREATE_GROUP,
    CREATE_ROLE,
    GENERATE_LEAD,
    IN_APP_AD_CLICK,
    IN_APP_AD_IMPR,
    INSTALL_APP,
    JOIN_GROUP,
    LAUNCH_APP,
    LOGIN,
    RATE,
    REGISTRATION,
    SEARCH,
    SPEND_CREDITS,
    START_TRIAL,
    SUBSCRIBE,
    IMPRESSION_LEVEL_AD_REVENUE,
    UNLOCK_ACHIEVEMENT
};

// What an implementation is configured with.
struct TikTokConfigData {
    std::string androidAppId;
    std::string androidAccessToken;
    std::string androidTiktokAppId;
    std::string iosAppId;
    std::string iosAccessToken;
    std::string iosTiktokAppId;
    bool enableDebugMode = false;
};

class ITikTokAppEventsService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<ITikTokAppEventsService>& type);
    virtual bool SdkInitialized() const = 0;
    // Default arguments come from the type through which the call is made, so callers of this
    // interface get these, whatever an override declares. Tracker passes the name alone.
    virtual void TrackCustomEvent(const std::string& eventName, const std::string& eventId = {},
                                  const StringMap& parameters = {}) = 0;
    virtual void TrackStandardEvent(TikTokStandardEventName eventName, const std::string& eventId = {}) = 0;
};
}  // namespace TikTokAppEvents

}  // namespace Velmora
