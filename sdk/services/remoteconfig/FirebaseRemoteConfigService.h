#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfig.h"

namespace Velmora::Firebase {

// The service's face of the process's one remote-configuration platform.
class FirebaseRemoteConfigService final : public CoreService, public IFirebaseRemoteConfigService {
public:
    static void Describe(engine::TypeBuilder<FirebaseRemoteConfigService>& type);
    FirebaseRemoteConfigService();

    bool IsRemoteConfigInitialized() const override { return platform_.IsRemoteConfigInitialized(); }
    bool IsRemoteConfigLoaded() const override { return platform_.IsRemoteConfigLoaded(); }
    bool IsFetching() const override { return platform_.IsFetching(); }
    RemoteValues RemoteConfig() const override { return platform_.RemoteConfig(); }

    void FetchRemoteConfig() override { platform_.FetchRemoteConfig(); }
    void FetchRemoteConfig(SuccessCallback successCallback, Action failCallback) override {
        platform_.FetchRemoteConfig(std::move(successCallback), std::move(failCallback));
    }
    engine::Task<RemoteValues> FetchRemoteConfigAsync() override { return platform_.FetchRemoteConfigAsync(); }
    std::string GetCoreDiffKey() const override;

private:
    void OnInitialize() override { platform_.Initialize(); }
    void OnDeinitialize() override { platform_.Deinitialize(); }

    IFirebaseRemoteConfig& platform_ = FirebaseRemoteConfigWrapper::FirebaseRemoteConfig();
};

}  // namespace Velmora::Firebase
