/*
 * Declares a social bridge whose whole state is one hide callback and two flags. Init fills the
 * callback at once and sets the first flag later; a login or logout moves the second. The
 * remaining calls leave this state as it is.
 */
#pragma once

#include "sdk/services/social/SocialBridge.h"

namespace desktop {

// Stands in for the social SDK. A login gives the user of the settings; sharing and inviting are cancelled.
class SocialStandIn final : public Velmora::Facebook::SocialBridge {
public:
    // Brings the namespace's alias into the class, so that the overrides can name their callbacks
    // briefly.
    template <class R>
    using Callback = Velmora::Facebook::Callback<R>;

    static void Describe(engine::TypeBuilder<SocialStandIn>& type);

    void Init(const Options& options, std::function<void(bool)> onHide, Velmora::Action onComplete) override;
    // Still false right after Init returns; it turns true just before onComplete runs.
    bool IsInitialized() const override { return isInitialized_; }
    void ActivateApp() override;

    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const Velmora::EventParameters& parameters) override;
    void LogPurchase(float value, const std::string& currency, const Velmora::EventParameters& parameters) override;

    // Changes when the login dialog closes, not when LogIn is called, whereas LogOut clears it at
    // once.
    bool IsLoggedIn() const override { return isLoggedIn_; }
    void LogIn(const Velmora::Facebook::Permissions& permissions, bool toRead,
               Callback<Velmora::Facebook::ILoginResult> callback) override;
    void LogOut() override;
    void Api(const std::string& query, Velmora::Facebook::HttpMethod method, const Velmora::StringMap& formData,
             Callback<Velmora::Facebook::IGraphApiResult> callback) override;
    void ShareLink(const std::string& link, Callback<Velmora::Facebook::IShareResult> callback) override;
    void AppRequest(const std::string& message, Callback<Velmora::Facebook::IInviteResult> callback) override;

private:
    // As if a screen of the SDK had covered the game for a moment.
    void ShowDialog(Velmora::Action closed);

    // Empty until Init. ShowDialog calls it in pairs, true when the dialog covers the game and
    // false when it closes.
    std::function<void(bool)> onHide_;
    // Nothing sets this back to false once Init has been answered.
    bool isInitialized_ = false;
    bool isLoggedIn_ = false;
};

}  // namespace desktop
