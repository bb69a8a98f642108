#pragma once

#include "sdk/services/privacy/identifier/AdvertisingIdService.h"

namespace Velmora::Privacy {

// The bridge to the platform's advertising identifier.
class GoogleAdvertisingId {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // Exactly once for each request, on any thread.
        virtual void AdvertisingIdInfoReceived(bool isLimitAdTrackingEnabled, const std::string& id,
                                               const std::string& errorMessage) = 0;
    };

    virtual ~GoogleAdvertisingId() = default;
    virtual void FetchAdvertisingIdInfo(std::shared_ptr<Listener> listener) = 0;
};

class AndroidAdvertisingIdService final : public AdvertisingIdService {
    void FetchAdvertisingIdInfo() override;
};

}  // namespace Velmora::Privacy
