/*
 * Decides whether a promoted game counts as missing from the device by asking the package manager
 * for a launch intent. The Android filter also consults the games recorded through AddToFilter.
 * The local one keeps no such record and throws when asked to add to it.
 */
#include "sdk/crosspromo/platform/AdFilter.h"

#include "sdk/crosspromo/platform/Plugin.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::CrossPromo {

bool LocalAdFilter::IsTargetAppNotInstalled(const AdFilterArgs& args) const {
    try {
        return !PlatformBridge<PackageManager>().HasLaunchIntentForPackage(args.bundleId);
    } catch (const std::exception&) {
        return true;
    }
}

void LocalAdFilter::AddToFilter(const AdFilterArgs&) {
    throw NotImplementedException();
}

bool Android::AdFilterAndroid::IsTargetAppNotInstalled(const AdFilterArgs& args) const {
    try {
        // A recorded game matches by its two identifiers, even if its name differs.
        return !PlatformBridge<PackageManager>().HasLaunchIntentForPackage(args.bundleId) &&
               !additionalFilter_.contains(args);
    } catch (const std::exception& error) {
        Log::WarningFormat("Caught exception in {0} while attempting to check if an app is installed! Exception {1}",
                           "AdFilterAndroid", error);
        return true;
    }
}

}  // namespace Velmora::CrossPromo
