#pragma once

#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::Firebase {

enum class FetchStatus { Ready, Running, Success, Fail, Canceled };

// One fetch, and everybody who waits for it. Main thread only.
class FirebaseAsyncFetchOperation {
public:
    explicit FirebaseAsyncFetchOperation(Action fetchDelegate);

    FetchStatus Status() const { return status_; }
    bool IsRunning() const { return status_ == FetchStatus::Running; }
    bool IsCompleted() const { return status_ != FetchStatus::Ready && !IsRunning(); }
    // Gives null after a failure or a cancellation.
    engine::Task<RemoteValues> Task() const { return fetchToken_.GetTask(); }

    // Only the first call does anything.
    void Start();
    // A signal after the first changes the status and tells nobody.
    void SignalSuccess(const RemoteValues& config);
    void SignalFail();
    // Only while it runs.
    void Cancel();

    engine::Delegate<const RemoteValues&> Succeeded;
    engine::Delegate<> Failed;
    engine::Delegate<> Canceled;

private:
    bool TryBeginFetch();
    // Tells whether this was the first outcome.
    bool Signal(const char* name, FetchStatus status, const RemoteValues& result);
    void SetStatus(FetchStatus status);

    Action fetchDelegate_;
    engine::CompletionSource<RemoteValues> fetchToken_;
    FetchStatus status_ = FetchStatus::Ready;
};

}  // namespace Velmora::Firebase
