#include "sdk/services/remoteconfig/IFirebaseRemoteConfig.h"

#include "sdk/services/PlatformBridge.h"

namespace Velmora::Firebase {

IFirebaseRemoteConfig& FirebaseRemoteConfigWrapper::FirebaseRemoteConfig() {
    return PlatformBridge<IFirebaseRemoteConfig>("No Firebase Remote Config implementation found.");
}

}  // namespace Velmora::Firebase
