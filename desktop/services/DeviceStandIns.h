#pragma once

#include "sdk/services/privacy/age/UserAgeRangeNativeProxy.h"
#include "sdk/services/privacy/identifier/AndroidAdvertisingIdService.h"

// What a phone would say about its owner.
namespace desktop {

class AgeSignalStandIn final : public Velmora::Privacy::UserAgeRange::UserAgeRangeManager {
public:
    static void Describe(engine::TypeBuilder<AgeSignalStandIn>& type);
    void GetAgeSignal(int age, std::shared_ptr<UserAgeRangeProxy> listener) override;
};

class AdvertisingIdStandIn final : public Velmora::Privacy::GoogleAdvertisingId {
public:
    static void Describe(engine::TypeBuilder<AdvertisingIdStandIn>& type);
    void FetchAdvertisingIdInfo(std::shared_ptr<Listener> listener) override;
};

}  // namespace desktop
