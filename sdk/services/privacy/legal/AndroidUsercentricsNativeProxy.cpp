#include "sdk/services/privacy/legal/AndroidUsercentricsNativeProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/utility/ThreadUtility.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"

namespace Velmora::Privacy::Usercentrics {
namespace {

using Configuration::UsercentricsConfigNode;
using Utility::ThreadUtility;

constexpr const char* kName = "AndroidUsercentricsNativeProxy";

CoreUsercentrics& BridgeFor(const char* operation) {
    Log::InfoFormat("{0}::{1}", kName, operation);
    return PlatformBridge<CoreUsercentrics>();
}

// A show must end whatever the platform sends, so an unreadable response becomes its error.
ConsentViewResult ReadResponse(const std::string& json) {
    try {
        if (const auto response = Json::DeserializeFromString<UsercentricsConsentResult>(json)) {
            Log::InfoFormat("shouldCollectConsent: {0} count: {1}", response->shouldCollectConsent,
                            response->consents.size());
            return response->ToConsentViewResult();
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0}::{1} Error message: {2}", kName, "OnResponseReceived", error);
    }
    return ConsentViewResult("Unable to read the response of the consent platform.");
}

}  // namespace

void UsercentricsConsentResult::ServiceConsent::Describe(engine::TypeBuilder<ServiceConsent>& type) {
    type.Field("templateId", &ServiceConsent::templateId).Field("status", &ServiceConsent::status);
}

void UsercentricsConsentResult::Describe(engine::TypeBuilder<UsercentricsConsentResult>& type) {
    type.Field("consents", &UsercentricsConsentResult::consents)
        .Field("shouldCollectConsent", &UsercentricsConsentResult::shouldCollectConsent);
}

ConsentViewResult UsercentricsConsentResult::ToConsentViewResult() const {
    std::vector<Consent> records;
    for (const auto& [templateId, status] : consents) {
        records.emplace_back(ConsentType::Legal, templateId, status ? ConsentStatus::Granted : ConsentStatus::Denied);
    }
    return ConsentViewResult(std::move(records));
}

void AndroidUsercentricsNativeProxy::ShowFirstLayerIfNeeded(ShowCallback callback) {
    showCallback_ = std::move(callback);
    const auto node = UsercentricsConfigNode::Current();
    BridgeFor("ShowFirstLayerIfNeeded")
        .ShowFirstLayerIfNeeded(shared_from_this(), node->shouldPauseEngine, static_cast<int>(node->popupLayout),
                                node->forcePopupDisplay);
}

void AndroidUsercentricsNativeProxy::ShowSecondLayer(ShowCallback callback) {
    showCallback_ = std::move(callback);
    BridgeFor("ShowSecondLayer")
        .ShowSecondLayer(shared_from_this(), UsercentricsConfigNode::Current()->shouldPauseEngine);
}

void AndroidUsercentricsNativeProxy::CheckCountryAndRegion(LocalizationCallback callback) {
    localizationCallback_ = std::move(callback);
    BridgeFor("CheckCountryAndRegion").CheckCountryAndRegion(shared_from_this());
}

void AndroidUsercentricsNativeProxy::ReinitializeConsent(const std::string& ruleSetId) {
    BridgeFor("ReinitializeConsent").Reinitialize(ruleSetId);
}

bool AndroidUsercentricsNativeProxy::UsingAlternativeRuleSet() {
    return BridgeFor("UsingAlternativeRuleSet").UsingAlternativeRuleSet();
}

void AndroidUsercentricsNativeProxy::ResetRuleSet() {
    BridgeFor("ResetRuleSet").ResetRuleSet();
}

void AndroidUsercentricsNativeProxy::ResponseReceived(const std::string& json) {
    ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), json] {
        Log::InfoFormat("{0}::{1}", kName, "OnResponseReceived");
        Log::Info(json);
        const ConsentViewResult result = ReadResponse(json);
        if (self->showCallback_) self->showCallback_(result);
    });
}

void AndroidUsercentricsNativeProxy::ResponseFailed(const std::string& error) {
    ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), error] {
        Log::ErrorFormat("{0}::{1} Error message: {2}", kName, "OnResponseFailed", error);
        if (self->showCallback_) self->showCallback_(ConsentViewResult(error));
    });
}

void AndroidUsercentricsNativeProxy::GetLocalizationSucceeded(const std::string& countryCode,
                                                              const std::string& regionCode) {
    ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), countryCode, regionCode] {
        Log::InfoFormat("{0}::{1} Country Code: {2}, Region Code: {3}", kName, "OnGetLocalizationSucceeded",
                        countryCode, regionCode);
        if (self->localizationCallback_) self->localizationCallback_({countryCode, regionCode});
    });
}

void AndroidUsercentricsNativeProxy::GetLocalizationFailed(const std::string& error) {
    ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), error] {
        Log::ErrorFormat("{0}::{1} Error message: {2}", kName, "OnGetLocalizationFailed", error);
        if (self->localizationCallback_) self->localizationCallback_(UsercentricsLocalizationResult(error));
    });
}

void AndroidUsercentricsNativeProxyWrapper::Describe(engine::TypeBuilder<AndroidUsercentricsNativeProxyWrapper>& type) {
    type.Base<UsercentricsNativeProxyWrapper>();
}

AndroidUsercentricsNativeProxy& AndroidUsercentricsNativeProxyWrapper::ProxyFor(const char* operation) const {
    Log::InfoFormat("{0}::{1}", "AndroidUsercentricsNativeProxyWrapper", operation);
    return *proxy_;
}

void AndroidUsercentricsNativeProxyWrapper::ShowFirstLayerIfNeeded(ShowCallback callback) {
    ProxyFor("ShowFirstLayerIfNeeded").ShowFirstLayerIfNeeded(std::move(callback));
}

void AndroidUsercentricsNativeProxyWrapper::ShowSecondLayer(ShowCallback callback) {
    ProxyFor("ShowSecondLayer").ShowSecondLayer(std::move(callback));
}

void AndroidUsercentricsNativeProxyWrapper::ReinitializeConsent(const std::string& alternativeRuleSetId) {
    ProxyFor("ReinitializeConsent").ReinitializeConsent(alternativeRuleSetId);
}

bool AndroidUsercentricsNativeProxyWrapper::UsingAlternativeRuleSet() {
    return ProxyFor("UsingAlternativeRuleSet").UsingAlternativeRuleSet();
}

void AndroidUsercentricsNativeProxyWrapper::ResetRuleSet() {
    ProxyFor("ResetRuleSet").ResetRuleSet();
}

void AndroidUsercentricsNativeProxyWrapper::CheckCountryAndRegion(LocalizationCallback localizationCallback) {
    ProxyFor("CheckCountryAndRegion").CheckCountryAndRegion(std::move(localizationCallback));
}

}  // namespace Velmora::Privacy::Usercentrics
