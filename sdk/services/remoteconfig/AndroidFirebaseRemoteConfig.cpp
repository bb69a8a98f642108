#include "sdk/services/remoteconfig/AndroidFirebaseRemoteConfig.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/remoteconfig/RemoteConfigEngineHostHandler.h"

namespace Velmora::Firebase {

using Host = RemoteConfigEngineHostHandler;

AndroidFetchData AndroidFetchData::Parse(const RemoteConfigBridge::FetchResult& result) {
    AndroidFetchData data{result.fetched, result.changedEntries, {}, result.removedEntries};
    for (const auto& [key, value] : result.changedEntries) data.ChangedKeys.push_back(key);
    return data;
}

void AndroidNativeProxy::InitializeSucceeded() {
    Host::InvokeOnMainThread([handler = handler_] { handler->OnInitializeSucceeded(); });
}

void AndroidNativeProxy::FetchSucceeded(const RemoteConfigBridge::FetchResult& fetchData) {
    Host::InvokeOnMainThread(
        [handler = handler_, data = AndroidFetchData::Parse(fetchData)] { handler->OnFetchSucceeded(data); });
}

void AndroidNativeProxy::FetchFailed() {
    Host::InvokeOnMainThread([handler = handler_] { handler->OnFetchFailed({}); });
}

void AndroidNativeProxy::UpdateValues(const RemoteConfigBridge::FetchResult& fetchData) {
    Host::InvokeOnMainThread(
        [handler = handler_, data = AndroidFetchData::Parse(fetchData)] { handler->OnValuesUpdated(data); });
}

void AndroidFirebaseRemoteConfig::Describe(engine::TypeBuilder<AndroidFirebaseRemoteConfig>& type) {
    type.Base<IFirebaseRemoteConfig>();
}

void AndroidFirebaseRemoteConfig::OnInitialize(std::shared_ptr<AndroidNativeProxy> proxy) {
    auto& bridge = PlatformBridge<RemoteConfigBridge>();
    bridge.SetListener(std::move(proxy));
    bridge.Initialize(MinimumFetchInterval);
}

void AndroidFirebaseRemoteConfig::NativeFetchCall() {
    Host::InvokeOnMainThread([this] {
        try {
            PlatformBridge<RemoteConfigBridge>().Fetch();
        } catch (const std::exception& error) {
            OnFetchFailed(engine::Format("Firebase Remote Config failed to fetch. Error: {0}", error.what()));
        }
    });
}

bool AndroidFirebaseRemoteConfig::ParseDataFromResult(const AndroidFetchData& fetchData) {
    Log::InfoFormat("{0} {1}.", "AndroidFirebaseRemoteConfig", "ParseDataFromResult");
    if (!fetchData.Fetched && IsRemoteConfigLoaded()) return true;
    if (fetchData.ChangedEntries.empty()) return false;

    values_->clear();
    for (const auto& [key, value] : fetchData.ChangedEntries) (*values_)[key] = value;
    return true;
}

void AndroidFirebaseRemoteConfig::OnValuesUpdated(const AndroidFetchData& fetchData) {
    for (const auto& [key, value] : fetchData.ChangedEntries) (*values_)[key] = value;
    for (const std::string& key : fetchData.RemovedKeys) values_->erase(key);

    std::vector<std::string> keys;
    for (const auto* list : {&fetchData.ChangedKeys, &fetchData.RemovedKeys}) {
        for (const std::string& key : *list) {
            if (std::ranges::count(keys, key) == 0) keys.push_back(key);
        }
    }
    Log::InfoFormat("{0} {1}.", PreLog, "OnFirebaseRemoteConfigUpdate");
    RemoteConfigUpdated(values_, keys);
}

}  // namespace Velmora::Firebase
