/*
 * Separates FacebookService from the platform's social SDK, which each implementation wraps. Init
 * must come first and reports through onComplete; the service then passes on consent, activates
 * the app and sends events.
 */
#pragma once

#include "sdk/services/social/IFacebookService.h"

namespace Velmora::Facebook {

// The bridge to the social SDK. Callbacks are never empty, and come on the main thread.
class SocialBridge {
public:
    // FacebookService fills this with designated initialisers, which C++ requires in declaration
    // order, so moving a field can break that call. It leaves frictionlessRequests and locale out,
    // so the defaults here apply to them.
    struct Options {
        std::string appId;
        std::string clientToken;
        bool cookie = true;
        bool logging = false;
        bool status = true;
        bool xfbml = false;
        bool frictionlessRequests = true;
        std::string locale = "en_US";
    };

    virtual ~SocialBridge() = default;

    // Refuses by throwing ArgumentException or NotSupportedException. `onHide` hears when its screens hide the game.
    virtual void Init(const Options& options, std::function<void(bool hidden)> onHide, Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    // FacebookService passes an empty list when legal consent is granted.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

    // An empty value means that the event carries no number to sum.
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const EventParameters& parameters) = 0;
    virtual void LogPurchase(float value, const std::string& currency, const EventParameters& parameters) = 0;

    virtual bool IsLoggedIn() const = 0;
    // The flag is the readPermission of FacebookLogin: true asks for read permissions.
    virtual void LogIn(const Permissions& permissions, bool toRead, Callback<ILoginResult> callback) = 0;
    virtual void LogOut() = 0;
    virtual void Api(const std::string& query, HttpMethod method, const StringMap& formData,
                     Callback<IGraphApiResult> callback) = 0;
    virtual void ShareLink(const std::string& link, Callback<IShareResult> callback) = 0;
    virtual void AppRequest(const std::string& message, Callback<IInviteResult> callback) = 0;
};

}  // namespace Velmora::Facebook
