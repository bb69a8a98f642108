#pragma once

#include "sdk/foundation/core/IRemoteConfigHandler.h"
#include "sdk/services/analytics/IFirebase.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfig.h"

namespace Velmora::Firebase {

// Fetches the remote values once at the start, and applies the one under the diff key to the SDK's configuration.
class FirebaseRemoteConfigHandler final : public Initialization::IRemoteConfigHandler {
public:
    static void Describe(engine::TypeBuilder<FirebaseRemoteConfigHandler>& type);

    // Not if the fetch waits for consent, which only the services can ask.
    bool IsAwaitable() const override;
    // Throws if the start waits for a diff that has no key.
    void Initialize(Action configDownloadedCallback) override;
    void Deinitialize(Action callback) override;

    // Permanently; an empty diff changes nothing.
    static void ApplyPatchFromRemoteConfig(const std::string& diff);

private:
    void Fetch();
    void OnFetched(const RemoteValues& values);
    void Complete();
    void Unsubscribe();

    std::string coreDiffKey_;
    Action coreConfigPatchingCompletedCallback_;
    IFirebase& firebase_ = FirebaseWrapper::Firebase();
    IFirebaseRemoteConfig& firebaseRemoteConfig_ = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
};

}  // namespace Velmora::Firebase
