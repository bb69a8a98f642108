#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/EventData.h"

namespace Velmora::Firebase {

// The one live dictionary of remote values: whoever keeps it sees every later fetch and update.
using RemoteValues = std::shared_ptr<const StringMap>;

// Whether the value under a key reads "TRUE", in any case. False without values.
bool IsRemoteFlagOn(const RemoteValues& values, std::string_view key);
// None without values, or without the key.
std::optional<std::string> FindRemoteValue(const RemoteValues& values, std::string_view key);

// What the remote-configuration service and the platform beneath it have in common.
class IRemoteValueSource {
public:
    using SuccessCallback = std::function<void(const RemoteValues&)>;

    virtual ~IRemoteValueSource() = default;

    virtual bool IsRemoteConfigInitialized() const = 0;
    virtual bool IsRemoteConfigLoaded() const = 0;
    virtual bool IsFetching() const = 0;
    // Never null.
    virtual RemoteValues RemoteConfig() const = 0;

    // Fetches that overlap share one request. The first form reports through the two loading events; the callbacks
    // of the second do not run if the application quits first; the third gives null unless it succeeds.
    virtual void FetchRemoteConfig() = 0;
    virtual void FetchRemoteConfig(SuccessCallback successCallback, Action failCallback) = 0;
    virtual engine::Task<RemoteValues> FetchRemoteConfigAsync() = 0;

    engine::Delegate<> FirebaseRemoteConfigInitializedSuccessful;
    engine::Delegate<const RemoteValues&> RemoteConfigLoadingSucceeded;
    engine::Delegate<> RemoteConfigLoadingFailed;
    engine::Delegate<const RemoteValues&, const std::vector<std::string>& /*changedKeys*/> RemoteConfigUpdated;
};

// Texts by key that the publisher can change without a new build.
class IFirebaseRemoteConfigService : public virtual ICoreService, public IRemoteValueSource {
public:
    static void Describe(engine::TypeBuilder<IFirebaseRemoteConfigService>& type);

    // The key whose value is a patch to the SDK's own configuration.
    virtual std::string GetCoreDiffKey() const = 0;
};

}  // namespace Velmora::Firebase
