/*
 * Looks up the process's analytics platform through PlatformBridge, with the message for a failed
 * lookup.
 */
#include "sdk/services/analytics/IFirebase.h"

#include "sdk/services/PlatformBridge.h"

namespace Velmora::Firebase {

IFirebase& FirebaseWrapper::Firebase() {
    return PlatformBridge<IFirebase>("No Firebase implementation found.");
}

}  // namespace Velmora::Firebase
