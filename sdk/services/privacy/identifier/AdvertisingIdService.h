#pragma once

#include <optional>

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/privacy/PendingRequest.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"

namespace Velmora::Privacy {

// What every platform's service shares. It needs no start, since the consent service may ask before its turn.
class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
public:
    static void Describe(engine::TypeBuilder<AdvertisingIdService>& type);

    engine::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
    ConsentStatus GetCachedConsentStatus() const override;

    // For the platform's proxy, on the main thread.
    void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

private:
    // Starts one native request.
    virtual void FetchAdvertisingIdInfo() = 0;
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    PendingRequest<AdvertisingIdInfo> request_;
    PendingRequest<AdvertisingIdInfo>::Reply reply_;
    std::optional<AdvertisingIdInfo> cachedAdvertisingIdInfo_;
};

}  // namespace Velmora::Privacy
