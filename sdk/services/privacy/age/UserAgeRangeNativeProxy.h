#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Privacy::UserAgeRange {

// Declined: the user shared no age signal, or the platform said something unexpected.
enum class UserAgeRangeStatus { Granted, Denied, Declined };

struct UserAgeRangeResult {
    explicit UserAgeRangeResult(UserAgeRangeStatus status) : Status(status) {}
    explicit UserAgeRangeResult(std::string_view statusText);

    UserAgeRangeStatus Status;
};

// The bridge to the platform's age signal.
class UserAgeRangeManager {
public:
    class UserAgeRangeProxy {
    public:
        virtual ~UserAgeRangeProxy() = default;
        // Exactly once for each request, on any thread.
        virtual void UserAgeRangeCallback(const std::string& status, const std::string& reason) = 0;
    };

    virtual ~UserAgeRangeManager() = default;
    virtual void GetAgeSignal(int age, std::shared_ptr<UserAgeRangeProxy> listener) = 0;
};

// The age signal as the view sees it. The callback comes on the main thread.
class UserAgeRangeNativeProxyWrapper {
public:
    using Callback = std::function<void(const UserAgeRangeResult&)>;

    virtual ~UserAgeRangeNativeProxyWrapper() = default;
    virtual void CheckAgeRangeResult(int ageRange, Callback callback) = 0;
    virtual bool IsAgeVerificationRequired() const = 0;
};

class AndroidUserAgeRangeNativeProxy final : public UserAgeRangeManager::UserAgeRangeProxy,
                                             public std::enable_shared_from_this<AndroidUserAgeRangeNativeProxy> {
public:
    void CheckAgeRangeResult(int ageRange, UserAgeRangeNativeProxyWrapper::Callback callback);
    void UserAgeRangeCallback(const std::string& status, const std::string& reason) override;

private:
    UserAgeRangeNativeProxyWrapper::Callback callback_;
};

class AndroidUserAgeRangeNativeProxyWrapper final : public UserAgeRangeNativeProxyWrapper {
public:
    static void Describe(engine::TypeBuilder<AndroidUserAgeRangeNativeProxyWrapper>& type);

    void CheckAgeRangeResult(int ageRange, Callback callback) override;
    bool IsAgeVerificationRequired() const override { return true; }

private:
    std::shared_ptr<AndroidUserAgeRangeNativeProxy> proxy_ = std::make_shared<AndroidUserAgeRangeNativeProxy>();
};

struct UserAgeRangeAnalytics {
    // A status that the platform is not known to give sends nothing.
    static void LogAgeComplianceResult(const std::string& ageRangeStatus, const std::string& reason);
};

}  // namespace Velmora::Privacy::UserAgeRange
