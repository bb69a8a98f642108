#include "sdk/services/privacy/identifier/AdvertisingIdService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Privacy {
namespace {
constexpr const char* kName = "AdvertisingIdService";
}

void AdvertisingIdService::Describe(engine::TypeBuilder<AdvertisingIdService>& type) {
    type.Base<CoreService, IAdvertisingIdService>();
}

engine::Task<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync() {
    Log::InfoFormat("{0}::GetAdvertisingIdInfo", kName);
    if (request_.IsPending()) return request_.Current();
    return request_.Start([this](auto reply) {
        reply_ = reply;
        FetchAdvertisingIdInfo();
    });
}

ConsentStatus AdvertisingIdService::GetCachedConsentStatus() const {
    return cachedAdvertisingIdInfo_ ? cachedAdvertisingIdInfo_->ConsentStatus : ConsentStatus::Unknown;
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info) {
    Log::InfoFormat("{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} AdvertisingIdInfo.Id: {2}",
                    kName, info.ConsentStatus, info.Id);
    if (!cachedAdvertisingIdInfo_ || cachedAdvertisingIdInfo_->ConsentStatus != info.ConsentStatus) {
        cachedAdvertisingIdInfo_ = info;
        ConsentStatusChanged.RaiseGuarded("IAdvertisingIdService::ConsentStatusChanged", info.ConsentStatus);
    }
    if (const auto reply = std::exchange(reply_, {})) reply(info);
}

}  // namespace Velmora::Privacy
