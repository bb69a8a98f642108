/*
 * Plays the social SDK without a network: calls are recorded, and results come back through
 * callbacks on a later frame. Init keeps the hide callback that ShowDialog needs, so it has to
 * come before a login, a share or an invitation. Those three run through ShowDialog, which reports
 * the game hidden, waits, reports it visible and then delivers the result. Only a login can
 * succeed, and it does so when the settings name a user.
 */
#include "desktop/services/SocialStandIn.h"

#include "desktop/services/StandIn.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;
using namespace Velmora::Facebook;

namespace desktop {

void SocialStandIn::Describe(TypeBuilder<SocialStandIn>& type) {
    type.Base<SocialBridge>();
}

void SocialStandIn::Init(const Options& /*options*/, std::function<void(bool)> onHide, Velmora::Action onComplete) {
    StandIn::Record("social init");
    // Kept at once, though the SDK counts as initialized only when the answer comes.
    onHide_ = std::move(onHide);
    StandIn::AnswerLater([this, onComplete] {
        // Set before the callback, so that code run by onComplete already finds IsInitialized
        // true.
        isInitialized_ = true;
        onComplete();
    });
}

void SocialStandIn::ActivateApp() {
    StandIn::Record("social activateApp");
}

void SocialStandIn::SetDataProcessingOptions(const std::vector<std::string>& options) {
    StandIn::Record("social setDataProcessingOptions [" + Join(",", options) + "]");
}

void SocialStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
    StandIn::Record(Concat("social setAutoLogAppEventsEnabled ", enabled));
}

void SocialStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    StandIn::Record(Concat("social setAdvertiserTrackingEnabled ", enabled));
}

void SocialStandIn::LogAppEvent(const std::string& name, std::optional<float> value,
                                const Velmora::EventParameters& parameters) {
    // The value comes before the parameters: the event "win" with 2.5 and level 3 is recorded as
    // "social logAppEvent win 2.5 level=3". RecordEvent also passes the name to Automation, which
    // LogPurchase, using Record, does not.
    StandIn::RecordEvent("social logAppEvent", name,
                         (value ? Concat(" ", *value) : "") + StandIn::Describe(parameters));
}

void SocialStandIn::LogPurchase(float value, const std::string& currency, const Velmora::EventParameters& parameters) {
    StandIn::Record(Concat("social logPurchase ", value, " ", currency, StandIn::Describe(parameters)));
}

void SocialStandIn::LogIn(const Permissions& permissions, bool toRead, Callback<ILoginResult> callback) {
    // Whether the login is to read or to publish matters to this record alone.
    StandIn::Record(Concat("social logIn ", toRead ? "read" : "publish", " [", Join(",", permissions), "]"));
    ShowDialog([this, permissions, callback] {
        LoginResult result;
        result.UserId = StandIn::Settings("social")["userId"].AsString();
        // An empty user id in the settings is the way to play a player who cancels.
        result.Cancelled = result.UserId.empty();
        // The member follows each result, so a cancelled login also ends an earlier one.
        result.IsLoggedIn = isLoggedIn_ = !result.Cancelled;
        if (isLoggedIn_) {
            // All permissions asked for are granted, and the login expires after a day.
            result.Permissions = permissions;
            result.ExpirationTime = Clock::Now().AddDays(1);
        }
        callback(result);
    });
}

void SocialStandIn::LogOut() {
    StandIn::Record("social logOut");
    isLoggedIn_ = false;
}

void SocialStandIn::Api(const std::string& query, HttpMethod method, const Velmora::StringMap& formData,
                        Callback<IGraphApiResult> callback) {
    StandIn::Record(Concat("social api ", Value::Of(method).ToText(), " ", query, StandIn::Describe(formData)));
    // Each query fails with this error, whatever its method or data.
    StandIn::AnswerLater([callback] { callback({{.Error = "There is no social network on the desktop."}}); });
}

void SocialStandIn::ShareLink(const std::string& link, Callback<IShareResult> callback) {
    StandIn::Record("social shareLink " + link);
    ShowDialog([callback] { callback({{.Cancelled = true}}); });
}

void SocialStandIn::AppRequest(const std::string& message, Callback<IInviteResult> callback) {
    StandIn::Record("social appRequest " + message);
    ShowDialog([callback] { callback({{.Cancelled = true}}); });
}

void SocialStandIn::ShowDialog(Velmora::Action closed) {
    // Runs within the caller's call, so the game is told it is hidden before LogIn or ShareLink
    // returns. Without Init the function is empty, and calling it throws.
    onHide_(true);
    StandIn::AnswerLater([this, closed] {
        // The game is shown again before the result arrives, so the callback does not run in a
        // hidden game.
        onHide_(false);
        closed();
    });
}

}  // namespace desktop
