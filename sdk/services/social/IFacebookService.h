/*
 * Defines what the game can ask of the social SDK: start it, log events, and use the player's
 * account. Calls that bring an answer take a callback, which may be empty if the answer does not
 * matter. The default arguments and the shorter overloads belong to this interface, and a class
 * that overrides the longer ones hides them, so call through the interface to use them.
 */
#pragma once

#include <optional>

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/social/FacebookResults.h"

namespace Velmora::Facebook {

enum class HttpMethod { Get, Post, Delete };

// Names for the Permissions list. Login takes plain strings, so a permission without a constant
// here can be passed as well.
struct FacebookLoginPermissions {
    static constexpr const char* Email = "email";
    static constexpr const char* GamingProfile = "gaming_profile";
    static constexpr const char* GamingUserPicture = "gaming_user_picture";
    static constexpr const char* PublicProfile = "public_profile";
    static constexpr const char* UserAgeRange = "user_age_range";
    static constexpr const char* UserBirthday = "user_birthday";
    static constexpr const char* UserFriends = "user_friends";
    static constexpr const char* UserGender = "user_gender";
    static constexpr const char* UserHometown = "user_hometown";
    static constexpr const char* UserLink = "user_link";
    static constexpr const char* UserLocation = "user_location";
    static constexpr const char* UserMessengerContact = "user_messenger_contact";
};

template <class R>
using Callback = std::function<void(R&)>;
using Permissions = std::vector<std::string>;

// The social SDK. Until it is initialised, events are queued and every other call is dropped with a warning.
class IFacebookService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IFacebookService>& type);

    // Can be called directly, whatever the automatic start is set to. It does nothing if the SDK
    // is running or a start is under way, and it returns before the start is complete.
    virtual void InitializeSdk() = 0;
    virtual bool IsSdkInitialized() const = 0;
    // Raised after the queued events have been sent. Code that subscribes late should ask
    // IsSdkInitialized first, as the start may be over.
    engine::Delegate<> SdkInitialized;
    // The SDK's own screen covers the game, and goes away.
    engine::Delegate<> ViewWillShow;
    engine::Delegate<> ViewClosed;

    // Events
    virtual void LogEvent(const std::string& logEventName, std::optional<float> valueToSum = {},
                          const EventParameters& parameters = {}) = 0;
    virtual void LogLevelEvent(int level) = 0;
    // Report a failed or skipped tutorial with false; the event is sent either way.
    virtual void LogCompletedTutorial(const std::string& contentId, bool success) = 0;
    virtual void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                      float totalValue) = 0;
    // Never queued.
    virtual void LogPurchase(float purchaseValue, const std::string& currency,
                             const EventParameters& parameters = {}) = 0;

    // The user's account
    virtual bool IsLoggedIn() const = 0;
    // Asks for read permissions, by passing true for readPermission.
    void FacebookLogin(const Permissions& permissions, Callback<ILoginResult> callback) {
        FacebookLogin(permissions, true, std::move(callback));
    }
    virtual void FacebookLogin(const Permissions& permissions, bool readPermission,
                               Callback<ILoginResult> callback) = 0;
    virtual void FacebookLogout() = 0;
    // For calls without form data: it passes an empty map.
    void GraphApiCall(const std::string& query, HttpMethod httpMethod, Callback<IGraphApiResult> callback) {
        GraphApiCall(query, httpMethod, {}, std::move(callback));
    }
    virtual void GraphApiCall(const std::string& query, HttpMethod httpMethod, const StringMap& formData,
                              Callback<IGraphApiResult> callback) = 0;
    virtual void ShareLink(const std::string& link, Callback<IShareResult> callback) = 0;
    virtual void Invite(const std::string& message, Callback<IInviteResult> callback) = 0;
};

}  // namespace Velmora::Facebook
