#pragma once

#include "engine/async/Task.h"
#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/privacy/Consent.h"

namespace Velmora::Privacy {

struct AdvertisingIdInfo {
    bool IsSupported = false;
    std::string Id;
    Privacy::ConsentStatus ConsentStatus = Privacy::ConsentStatus::Unknown;  // Denied if ad tracking is limited
    std::string ErrorMessage;
};

// The device's advertising identifier, and whether the user lets it be used.
class IAdvertisingIdService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAdvertisingIdService>& type);

    // Asks the platform; calls that overlap share one request.
    virtual engine::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
    // Unknown until the first answer.
    virtual ConsentStatus GetCachedConsentStatus() const = 0;

    engine::Delegate<ConsentStatus> ConsentStatusChanged;
};

}  // namespace Velmora::Privacy
