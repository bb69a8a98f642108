#pragma once

#include "engine/prefs/Saved.h"
#include "sdk/foundation/core/IRemoteConfigHandler.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::WebConfigurator {

// Applies the web configurator's diff with the remote configuration's laid over it, anew whenever either arrives.
// The last of each is kept, and stands in for one that fails.
class WebConfiguratorAndFirebaseRemoteConfigHandler final : public Initialization::IRemoteConfigHandler {
public:
    static constexpr const char* FirebaseDiffCacheKey = "firebaseConfigDiffHandlerCache";

    static void Describe(engine::TypeBuilder<WebConfiguratorAndFirebaseRemoteConfigHandler>& type);

    bool IsAwaitable() const override { return false; }
    // Calls back once both sides have answered.
    void Initialize(Action configDownloadedCallback) override;
    void Deinitialize(Action callback) override;

    std::string GetMergedConfigDiff() const;
    static void ApplyDiff(const std::string& configDiff);

    engine::Saved<std::string> LastDownloadedFirebaseConfigDiff{FirebaseDiffCacheKey};

private:
    void Start();
    void OnWebFinished(bool success);
    void ApplyThroughService() const;
    // There are no values after a failed fetch.
    void OnFirebaseFinished(const Firebase::RemoteValues& values);
    void ApplyFirebaseConfigDiffCache(const Firebase::RemoteValues& values);
    void CompleteIfDone();

    bool wasInitialized_ = false;
    bool webConfigDownloadedFinished_ = false;
    bool firebaseConfigDownloadedFinished_ = false;
    std::string firebaseDiffKey_;
    engine::Delegate<> initializationCallback_;
};

}  // namespace Velmora::WebConfigurator
