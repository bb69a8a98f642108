#include "sdk/services/privacy/legal/UsercentricsLocalization.h"

#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/privacy/PendingRequest.h"

namespace Velmora::Privacy::Usercentrics {
namespace {
engine::Static<PendingRequest<UsercentricsLocalizationResult>> lookup;
}

engine::Task<UsercentricsLocalizationResult> UsercentricsLocalization::GetCountryAndRegion() {
    if (lookup->Current().IsSucceeded()) return lookup->Current();
    if (lookup->IsPending()) {
        Log::Error(
            "GetCountryAndRegion is unable to Usercentrics status, this instance is already busy obtaining status.");
        return engine::Task<UsercentricsLocalizationResult>::Completed(UsercentricsLocalizationResult(
            "Unable to get Usercentrics status: another method is already obtaining status."));
    }
    return lookup->Start(
        [](auto reply) { PlatformBridge<UsercentricsNativeProxyWrapper>().CheckCountryAndRegion(reply); });
}

}  // namespace Velmora::Privacy::Usercentrics
