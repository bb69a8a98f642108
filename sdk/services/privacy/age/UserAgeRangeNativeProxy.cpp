#include "sdk/services/privacy/age/UserAgeRangeNativeProxy.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/utility/ThreadUtility.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/analytics/IFirebaseService.h"

namespace Velmora::Privacy::UserAgeRange {

UserAgeRangeResult::UserAgeRangeResult(std::string_view statusText) : Status(UserAgeRangeStatus::Declined) {
    if (statusText == "Granted") Status = UserAgeRangeStatus::Granted;
    if (statusText == "Denied") Status = UserAgeRangeStatus::Denied;
}

void AndroidUserAgeRangeNativeProxy::CheckAgeRangeResult(int ageRange,
                                                         UserAgeRangeNativeProxyWrapper::Callback callback) {
    callback_ = std::move(callback);
    PlatformBridge<UserAgeRangeManager>().GetAgeSignal(ageRange, shared_from_this());
}

void AndroidUserAgeRangeNativeProxy::UserAgeRangeCallback(const std::string& status, const std::string& reason) {
    Utility::ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), status, reason] {
        Log::InfoFormat("{0}::{1} AgeRangeStatus: {2}, Reason: {3}", DottedName(typeid(AndroidUserAgeRangeNativeProxy)),
                        "OnUserAgeRangeCallback", status, reason);
        UserAgeRangeAnalytics::LogAgeComplianceResult(status, reason);
        if (self->callback_) self->callback_(UserAgeRangeResult(status));
    });
}

void AndroidUserAgeRangeNativeProxyWrapper::Describe(engine::TypeBuilder<AndroidUserAgeRangeNativeProxyWrapper>& type) {
    type.Base<UserAgeRangeNativeProxyWrapper>();
}

void AndroidUserAgeRangeNativeProxyWrapper::CheckAgeRangeResult(int ageRange, Callback callback) {
    Log::InfoFormat("{0} {1} Age => {2}", "AndroidUserAgeRangeNativeProxyWrapper", "CheckAgeRangeResult", ageRange);
    proxy_->CheckAgeRangeResult(ageRange, std::move(callback));
}

void UserAgeRangeAnalytics::LogAgeComplianceResult(const std::string& ageRangeStatus, const std::string& reason) {
    constexpr std::array kReported = {"Granted", "Denied", "Declined", "Unknown"};
    const auto analytics = Core::GetService<Firebase::IFirebaseService>();
    if (!analytics || std::ranges::count(kReported, ageRangeStatus) == 0) return;
    analytics->LogEvent("age_compliance_" + engine::ToLower(ageRangeStatus), {{"reason", reason}});
}

}  // namespace Velmora::Privacy::UserAgeRange
