#include "sdk/services/remoteconfig/FirebaseRemoteConfigService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"

namespace Velmora::Firebase {

void FirebaseRemoteConfigService::Describe(engine::TypeBuilder<FirebaseRemoteConfigService>& type) {
    type.Base<CoreService, IFirebaseRemoteConfigService>().Attribute(
        RequiredServices<IFirebaseService, Engine::IEngineHostService>());
}

FirebaseRemoteConfigService::FirebaseRemoteConfigService() {
    const auto relay = [this](auto event) {
        (platform_.*event).Add(this, [this, event](const auto&... arguments) { (this->*event)(arguments...); });
    };
    relay(&IRemoteValueSource::FirebaseRemoteConfigInitializedSuccessful);
    relay(&IRemoteValueSource::RemoteConfigLoadingSucceeded);
    relay(&IRemoteValueSource::RemoteConfigLoadingFailed);
    relay(&IRemoteValueSource::RemoteConfigUpdated);
}

std::string FirebaseRemoteConfigService::GetCoreDiffKey() const {
    return FirebaseRemoteConfigConfigNode::Current()->coreDiffKey;
}

}  // namespace Velmora::Firebase
