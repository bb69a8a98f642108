#include "desktop/services/AttributionStandIn.h"

#include "desktop/services/StandIn.h"
#include "engine/core/Format.h"
#include "engine/core/FormatError.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace desktop {
namespace {

using Velmora::Attribution::DeepLinkEventsArgs;

const JsonValue& Settings() {
    return StandIn::Settings("attribution");
}

// Every number becomes a double, so 5 is passed on as 5.0. An array or object has no event value
// of its own and is kept as its JSON text.
Velmora::EventValue ValueOf(const JsonValue& value) {
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsDouble();
    return value.IsString() ? value.AsString() : value.ToString();
}

}  // namespace

void AttributionStandIn::Describe(TypeBuilder<AttributionStandIn>& type) {
    type.Base<AttributionBridge>();
}

// The developer key is left out of the record. A second call replaces the listener, and the one in
// place when the answer runs is the one called.
void AttributionStandIn::InitSdk(const std::string& /*devKey*/, const std::string& appId, Listener listener) {
    StandIn::Record("attribution initSdk " + appId);
    listener_ = std::move(listener);
}

void AttributionStandIn::SetCustomerUserId(const std::string& id) {
    StandIn::Record("attribution setCustomerUserId " + id);
}

void AttributionStandIn::SetIsDebug(bool debug) {
    StandIn::Record(Concat("attribution setIsDebug ", debug));
}

void AttributionStandIn::EnableTcfDataCollection(bool collect) {
    StandIn::Record(Concat("attribution enableTcfDataCollection ", collect));
}

void AttributionStandIn::SetSharingFilterForPartners(const std::vector<std::string>& partners) {
    StandIn::Record("attribution setSharingFilter " + Join(",", partners));
}

void AttributionStandIn::SetAdditionalData(const Velmora::StringMap& data) {
    StandIn::Record("attribution setAdditionalData" + StandIn::Describe(data));
}

void AttributionStandIn::SetAppInviteOneLinkId(const std::string& oneLinkId) {
    StandIn::Record("attribution setAppInviteOneLinkId " + oneLinkId);
}

void AttributionStandIn::StartSdk() {
    StandIn::Record("attribution start");
    // The lambda holds a plain this, so the object has to live until the answer has run.
    StandIn::AnswerLater([this] { AnswerStart(); });
}

// The listener and the deep link flag are read now and not in StartSdk, so subscribing between the
// start and its answer still counts. Without a listener nothing is reported.
void AttributionStandIn::AnswerStart() {
    if (!listener_) return;
    // A non-empty "error" in the settings chooses the failure callback. The deep link below is
    // delivered after either outcome.
    if (const std::string error = Settings()["error"].AsString(); error.empty()) {
        listener_->onConversionDataSuccess(Settings()["conversionData"].ToString());
    } else {
        listener_->onConversionDataFail(error);
    }

    if (!wantsDeepLink_) return;
    DeepLinkEventsArgs link;
    // Without an object in the settings the listener is still called, with the arguments at their
    // defaults.
    if (Settings()["deepLink"].IsObject()) {
        link.status = DeepLinkEventsArgs::Status::FOUND;
        // Going through text lets the link pass the same conversion as any other callback.
        link.deepLink = ParseCallback(Settings()["deepLink"].ToString());
    }
    listener_->onDeepLinking(link);
}

// The record tells that a token came, but not which.
void AttributionStandIn::UpdateServerUninstallToken(const std::string& /*token*/) {
    StandIn::Record("attribution updateServerUninstallToken");
}

std::string AttributionStandIn::DeviceId() {
    return "desktop-" + Device::UniqueId();
}

Velmora::EventParameters AttributionStandIn::ParseCallback(const std::string& text) {
    const JsonValue document = JsonValue::Parse(text);
    // Only an object has the named members that the result needs, so a list or a bare value is
    // refused. From {"a": 1, "b": [2]} come the number 1.0 under "a" and the JSON text of the list
    // under "b".
    if (!document.IsObject()) throw FormatError("The callback is not a JSON object.");
    Velmora::EventParameters data;
    for (const auto& [key, value] : document.Members()) data[key] = ValueOf(value);
    return data;
}

void AttributionStandIn::SendEvent(const std::string& name, const Velmora::StringMap& parameters) {
    StandIn::RecordEvent("attribution sendEvent", name, StandIn::Describe(parameters));
}

void AttributionStandIn::LogAdRevenue(const std::string& network, MediationNetwork mediation,
                                      const std::string& currency, double revenue,
                                      const Velmora::StringMap& parameters) {
    // The amount comes before the currency here, unlike in the parameter list, as in "0.05 USD".
    StandIn::Record(Format("attribution logAdRevenue {0} {1} {2} {3}{4}", network, Value::Of(mediation).ToText(),
                           revenue, currency, StandIn::Describe(parameters)));
}

bool AttributionStandIn::HasBillingLibrary() {
    return Settings()["hasBillingLibrary"].AsBool();
}

// The listener is dropped, so no purchase result is reported through it.
void AttributionStandIn::StartPurchaseConnector(Listener /*listener*/, const PurchaseConnectorOptions& options) {
    StandIn::Record(Concat("attribution startPurchaseConnector sandbox=", options.sandbox));
}

}  // namespace desktop
