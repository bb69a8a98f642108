#include "sdk/services/remoteconfig/FirebaseAsyncFetchOperation.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Firebase {
namespace {
constexpr const char* kName = "FirebaseAsyncFetchOperation";
}

FirebaseAsyncFetchOperation::FirebaseAsyncFetchOperation(Action fetchDelegate)
    : fetchDelegate_(std::move(fetchDelegate)) {
    Log::InfoFormat("Created new {0}", kName);
}

void FirebaseAsyncFetchOperation::Start() {
    if (TryBeginFetch()) fetchDelegate_();
}

bool FirebaseAsyncFetchOperation::TryBeginFetch() {
    if (status_ != FetchStatus::Ready) return false;
    SetStatus(FetchStatus::Running);
    return true;
}

void FirebaseAsyncFetchOperation::SignalSuccess(const RemoteValues& config) {
    if (Signal("SignalSuccess", FetchStatus::Success, config)) Succeeded.RaiseGuarded(kName, config);
}

void FirebaseAsyncFetchOperation::SignalFail() {
    if (Signal("SignalFail", FetchStatus::Fail, nullptr)) Failed.RaiseGuarded(kName);
}

void FirebaseAsyncFetchOperation::Cancel() {
    if (IsRunning() && Signal("SignalCanceled", FetchStatus::Canceled, nullptr)) Canceled.RaiseGuarded(kName);
}

bool FirebaseAsyncFetchOperation::Signal(const char* name, FetchStatus status, const RemoteValues& result) {
    Log::InfoFormat("{0} {1}.", kName, name);
    SetStatus(status);
    return fetchToken_.SetResult(result);
}

void FirebaseAsyncFetchOperation::SetStatus(FetchStatus status) {
    status_ = status;
    Log::InfoFormat("Fetching status change: '{0}'.", status);
}

}  // namespace Velmora::Firebase
