#pragma once

#include "sdk/services/remoteconfig/NativeFirebaseRemoteConfig.h"
#include "sdk/services/remoteconfig/RemoteConfigBridge.h"

namespace Velmora::Firebase {

struct AndroidFetchData {
    static AndroidFetchData Parse(const RemoteConfigBridge::FetchResult& result);

    bool Fetched = false;
    std::vector<std::pair<std::string, std::string>> ChangedEntries;
    std::vector<std::string> ChangedKeys;
    std::vector<std::string> RemovedKeys;
};

// Takes the bridge's answers to the main thread.
class AndroidNativeProxy final : public INativeProxy<AndroidFetchData>, public RemoteConfigBridge::JavaNativeProxy {
public:
    void Build(IFirebaseFetchCallbacksHandler<AndroidFetchData>& handler) override { handler_ = &handler; }

    void InitializeSucceeded() override;
    void FetchSucceeded(const RemoteConfigBridge::FetchResult& fetchData) override;
    void FetchFailed() override;
    void UpdateValues(const RemoteConfigBridge::FetchResult& fetchData) override;

private:
    IFirebaseFetchCallbacksHandler<AndroidFetchData>* handler_ = nullptr;
};

// Remote configuration over the bridge.
class AndroidFirebaseRemoteConfig final : public NativeFirebaseRemoteConfig<AndroidFetchData, AndroidNativeProxy> {
public:
    static constexpr std::int64_t MinimumFetchInterval = 3600;

    static void Describe(engine::TypeBuilder<AndroidFirebaseRemoteConfig>& type);
    void OnValuesUpdated(const AndroidFetchData& fetchData) override;

private:
    void OnInitialize(std::shared_ptr<AndroidNativeProxy> proxy) override;
    void NativeFetchCall() override;
    bool ParseDataFromResult(const AndroidFetchData& fetchData) override;
};

}  // namespace Velmora::Firebase
