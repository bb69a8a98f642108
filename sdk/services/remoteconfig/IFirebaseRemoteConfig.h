#pragma once

#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::Firebase {

// The platform side of remote configuration, which the service and the start-up handler share.
class IFirebaseRemoteConfig : public engine::Object, public IRemoteValueSource {
public:
    // True once the platform has reported its start.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

struct FirebaseRemoteConfigWrapper {
    // The one instance, made on first use. Throws if no class implements it.
    static IFirebaseRemoteConfig& FirebaseRemoteConfig();
};

}  // namespace Velmora::Firebase
