#include "sdk/services/privacy/legal/UsercentricsConsentView.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/privacy/legal/UsercentricsConfigNode.h"

namespace Velmora::Privacy::Usercentrics {
namespace {
constexpr const char* kName = "UsercentricsConsentView";
}

void UsercentricsConsentView::Describe(engine::TypeBuilder<UsercentricsConsentView>& type) {
    type.Base<IConsentView>();
}

void UsercentricsConsentView::SetUserUnderChildProtection(bool isUnderChildProtection) {
    if (!isUnderChildProtection) {
        ReinitializeConsent(Configuration::UsercentricsConfigNode::Current()->generalRuleSetId);
    } else if (UsingAlternativeRuleSet()) {
        ResetRuleSet();
    }
}

engine::Task<ConsentViewResult> UsercentricsConsentView::Show() {
    Log::InfoFormat("{0}::Show", kName);
    if (show_.IsPending()) {
        Log::Error(
            "UsercentricsConsentView is unable to show consent view, this instance is already busy showing another "
            "view.");
        co_return ConsentViewResult("Unable to show Usercentrics consent view: another view is already showing.");
    }
    co_return co_await show_.Start([this](auto reply) { Wrapper().ShowFirstLayerIfNeeded(reply); });
}

engine::Task<ConsentViewResult> UsercentricsConsentView::ShowLegalConsentManagement() {
    Log::InfoFormat("{0}::ShowConsentManagement", kName);
    if (show_.IsPending()) {
        Log::Error(
            "UsercentricsConsentView is unable to show consent management view, this instance is already busy showing "
            "another view.");
        co_return ConsentViewResult();
    }
    co_return co_await show_.Start([this](auto reply) { Wrapper().ShowSecondLayer(reply); });
}

bool UsercentricsConsentView::UsingAlternativeRuleSet() {
    Log::InfoFormat("{0}::UsingAlternativeRuleSet", kName);
    return Wrapper().UsingAlternativeRuleSet();
}

void UsercentricsConsentView::ResetRuleSet() {
    Log::InfoFormat("{0}::ResetRuleSet", kName);
    Wrapper().ResetRuleSet();
}

void UsercentricsConsentView::ReinitializeConsent(const std::string& alternativeRuleSetId) {
    Log::InfoFormat("{0}::ReinitializeConsent", kName);
    Wrapper().ReinitializeConsent(alternativeRuleSetId);
}

UsercentricsNativeProxyWrapper& UsercentricsConsentView::Wrapper() {
    if (!wrapper_) wrapper_ = CreatePlatformClass<UsercentricsNativeProxyWrapper>();
    return *wrapper_;
}

}  // namespace Velmora::Privacy::Usercentrics
