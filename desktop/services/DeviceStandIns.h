/*
 * Declares four bridges that replace phone services with answers from the settings. None of them
 * adds a field, so a changed setting shows at the next answer.
 */
#pragma once

#include "sdk/legacy/Sorvik.h"
#include "sdk/revenue/DisplayBridge.h"
#include "sdk/services/privacy/age/UserAgeRangeNativeProxy.h"
#include "sdk/services/privacy/identifier/AndroidAdvertisingIdService.h"

// What a phone would say about itself and its owner.
namespace desktop {

class AgeSignalStandIn final : public Velmora::Privacy::UserAgeRange::UserAgeRangeManager {
public:
    static void Describe(engine::TypeBuilder<AgeSignalStandIn>& type);
    // The listener is called on a later frame, not before this returns.
    void GetAgeSignal(int age, std::shared_ptr<UserAgeRangeProxy> listener) override;
};

class AdvertisingIdStandIn final : public Velmora::Privacy::GoogleAdvertisingId {
public:
    static void Describe(engine::TypeBuilder<AdvertisingIdStandIn>& type);
    void FetchAdvertisingIdInfo(std::shared_ptr<Listener> listener) override;
};

class DisplayStandIn final : public Velmora::BusinessLogic::DisplayBridge {
public:
    static void Describe(engine::TypeBuilder<DisplayStandIn>& type);
    // Reads the settings anew at each call, so nothing here needs refreshing after an override.
    Velmora::BusinessLogic::DisplayMetrics GetMetrics() override;
};

class SystemSettingsStandIn final : public Tarnwick::Quenlite::SystemSettingsBridge {
public:
    static void Describe(engine::TypeBuilder<SystemSettingsStandIn>& type);
    // Nothing is opened and nobody is called back; the action can be seen in StandIn::Calls.
    void StartActivity(const std::string& action) override;
};

}  // namespace desktop
