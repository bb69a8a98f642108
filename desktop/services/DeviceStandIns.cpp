/*
 * Plays the parts of a phone that the game asks about its owner, its screen and its system
 * settings. The age signal and the advertising id are recorded as calls and answered later from
 * their sections of the settings, while the display metrics are returned at once. Opening a system
 * screen is recorded and has no other effect.
 */
#include "desktop/services/DeviceStandIns.h"

#include "desktop/services/StandIn.h"
#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace desktop {

void AgeSignalStandIn::Describe(TypeBuilder<AgeSignalStandIn>& type) {
    type.Base<UserAgeRangeManager>();
}

// The age is only recorded; the signal is the one in the settings, whatever the age.
void AgeSignalStandIn::GetAgeSignal(int age, std::shared_ptr<UserAgeRangeProxy> listener) {
    StandIn::Record(Concat("age getAgeSignal ", age));
    StandIn::AnswerLater([listener] {
        const JsonValue& signal = StandIn::Settings("ageSignal");
        listener->UserAgeRangeCallback(signal["status"].AsString(), signal["reason"].AsString());
    });
}

void AdvertisingIdStandIn::Describe(TypeBuilder<AdvertisingIdStandIn>& type) {
    type.Base<GoogleAdvertisingId>();
}

void AdvertisingIdStandIn::FetchAdvertisingIdInfo(std::shared_ptr<Listener> listener) {
    StandIn::Record("identifier fetchAdvertisingIdInfo");
    StandIn::AnswerLater([listener] {
        // Read when the answer is due, so an override made after the request still counts.
        const JsonValue& identifier = StandIn::Settings("advertisingId");
        // One callback carries success and failure alike, so the error goes along even when it is
        // empty.
        listener->AdvertisingIdInfoReceived(identifier["limitAdTracking"].AsBool(), identifier["id"].AsString(),
                                            identifier["error"].AsString());
    });
}

void DisplayStandIn::Describe(TypeBuilder<DisplayStandIn>& type) {
    type.Base<DisplayBridge>();
}

Velmora::BusinessLogic::DisplayMetrics DisplayStandIn::GetMetrics() {
    const JsonValue& display = StandIn::Settings("display");
    const float dpi = display["dpi"].AsFloat();
    // One dpi from the settings serves both axes.
    return {display["width"].AsFloat(), display["height"].AsFloat(), dpi, dpi};
}

void SystemSettingsStandIn::Describe(TypeBuilder<SystemSettingsStandIn>& type) {
    type.Base<SystemSettingsBridge>();
}

void SystemSettingsStandIn::StartActivity(const std::string& action) {
    StandIn::Record("system startActivity " + action);
}

}  // namespace desktop
