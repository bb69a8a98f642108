#include "sdk/services/privacy/identifier/AndroidAdvertisingIdService.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/utility/ThreadUtility.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::Privacy {
namespace {

class AndroidAdvertisingIdNativeProxy final : public GoogleAdvertisingId::Listener {
    void AdvertisingIdInfoReceived(bool isLimitAdTrackingEnabled, const std::string& id,
                                   const std::string& errorMessage) override {
        Log::InfoFormat("{0}::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {1} id: {2} errorMessage: {3}",
                        "AndroidAdvertisingIdNativeProxy", isLimitAdTrackingEnabled, id, errorMessage);
        const ConsentStatus status = isLimitAdTrackingEnabled ? ConsentStatus::Denied : ConsentStatus::Granted;
        Utility::ThreadUtility::ExecuteOnMainThread([info = AdvertisingIdInfo{true, id, status, errorMessage}] {
            if (const auto service = Core::GetService<AdvertisingIdService>())
                service->OnAdvertisingIdInfoReceived(info);
        });
    }
};

}  // namespace

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
    Log::InfoFormat("{0}::FetchAdvertisingIdInfo", "AndroidAdvertisingIdService");
    PlatformBridge<GoogleAdvertisingId>().FetchAdvertisingIdInfo(std::make_shared<AndroidAdvertisingIdNativeProxy>());
}

}  // namespace Velmora::Privacy
