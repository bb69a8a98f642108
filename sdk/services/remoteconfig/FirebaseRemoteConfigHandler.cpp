#include "sdk/services/remoteconfig/FirebaseRemoteConfigHandler.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/StartupConfig.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"

namespace Velmora::Firebase {

void FirebaseRemoteConfigHandler::Describe(engine::TypeBuilder<FirebaseRemoteConfigHandler>& type) {
    type.Base<IRemoteConfigHandler>();
}

bool FirebaseRemoteConfigHandler::IsAwaitable() const {
    return !FirebaseRemoteConfigConfigNode::Current()->delayFetchUntilConsent;
}

void FirebaseRemoteConfigHandler::Initialize(Action configDownloadedCallback) {
    using Initialization::ServicesFacadeConfigNode;
    coreConfigPatchingCompletedCallback_ = std::move(configDownloadedCallback);
    coreDiffKey_ = FirebaseRemoteConfigConfigNode::Current()->coreDiffKey;
    const bool startWaits = Core::Config()
                                ->GetConfigNode<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::ConfigKey)
                                ->waitForRemoteConfig;

    if (coreDiffKey_.empty()) {
        constexpr const char* kNoKey =
            "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote diff.";
        if (startWaits) throw Exception(kNoKey);
        Log::Warning(kNoKey);
        Complete();
    } else if (startWaits) {
        Log::Info("Waiting for config.");
        firebase_.Initialize();
        firebaseRemoteConfig_.FirebaseRemoteConfigInitializedSuccessful.Add(this, &FirebaseRemoteConfigHandler::Fetch);
        firebaseRemoteConfig_.Initialize();
    } else if (Core::IsInitialized()) {
        Fetch();
    } else {
        Core::InitializationSucceeded().Add(this, &FirebaseRemoteConfigHandler::Fetch);
    }
}

void FirebaseRemoteConfigHandler::Deinitialize(Action callback) {
    Unsubscribe();
    if (callback) callback();
}

void FirebaseRemoteConfigHandler::ApplyPatchFromRemoteConfig(const std::string& diff) {
    if (!diff.empty()) Config::ConfigTools::ApplyPatch(diff, true);
}

void FirebaseRemoteConfigHandler::Fetch() {
    Unsubscribe();
    Log::Info("Fetching remote config.");
    const engine::Ref self(this);
    firebaseRemoteConfig_.FetchRemoteConfig(
        [self](const RemoteValues& values) {
            if (self) self->OnFetched(values);
        },
        [self] {
            Log::Error("Downloading Firebase Remote Config failed.");
            if (self) self->Complete();
        });
}

void FirebaseRemoteConfigHandler::OnFetched(const RemoteValues& values) {
    if (const auto diff = FindRemoteValue(values, coreDiffKey_)) {
        ApplyPatchFromRemoteConfig(*diff);
        Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
    } else {
        Log::WarningFormat("Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: {0}",
                           coreDiffKey_);
    }
    Complete();
}

void FirebaseRemoteConfigHandler::Complete() {
    if (const Action callback = std::exchange(coreConfigPatchingCompletedCallback_, {})) callback();
}

void FirebaseRemoteConfigHandler::Unsubscribe() {
    Core::InitializationSucceeded().RemoveAll(this);
    firebaseRemoteConfig_.FirebaseRemoteConfigInitializedSuccessful.RemoveAll(this);
}

}  // namespace Velmora::Firebase
