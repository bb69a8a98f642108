#include "sdk/services/remoteconfig/NativeFirebaseRemoteConfig.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"

namespace Velmora::Firebase {
namespace {

void LogStep(const char* step) {
    Log::InfoFormat("{0} {1}.", RemoteConfigFetcher::PreLog, step);
}

}  // namespace

void RemoteConfigFetcher::Initialize() {
    if (isInitialized_) return;
    Core::InitializationSucceeded().RemoveAll(this);
    if (Core::IsInitialized()) {
        WatchForQuit();
    } else {
        Core::InitializationSucceeded().Add(this, &RemoteConfigFetcher::WatchForQuit);
    }
    delayFetchUntilConsent_ = FirebaseRemoteConfigConfigNode::Current()->delayFetchUntilConsent;
    StartPlatform();
}

void RemoteConfigFetcher::Deinitialize() {
    CancelFetch();
    EndConsentWait(false);
    if (const auto host = Core::EngineHost()) host->ApplicationQuit.RemoveAll(this);
    isInitialized_ = false;
    OnDeinitialize();
}

void RemoteConfigFetcher::WatchForQuit() {
    Core::InitializationSucceeded().RemoveAll(this);
    Core::EngineHost()->ApplicationQuit.Add(this, &RemoteConfigFetcher::CancelFetch);
}

void RemoteConfigFetcher::CancelFetch() {
    if (const auto operation = asyncFetchOperation_) operation->Cancel();
}

std::shared_ptr<FirebaseAsyncFetchOperation> RemoteConfigFetcher::PrepareFetchOperation() {
    if (!IsFetching())
        asyncFetchOperation_ = std::make_shared<FirebaseAsyncFetchOperation>([this] { NativeFetchCall(); });
    return asyncFetchOperation_;
}

void RemoteConfigFetcher::FetchRemoteConfig(SuccessCallback successCallback, Action failCallback) {
    LogStep("FetchRemoteConfig");
    const auto operation = PrepareFetchOperation();
    if (successCallback) operation->Succeeded.Add(std::move(successCallback));
    if (failCallback) operation->Failed.Add(std::move(failCallback));
    if (!operation->IsRunning()) FetchRemoteConfigAsync();
}

engine::Task<> RemoteConfigFetcher::FetchAndAnnounce() {
    LogStep("FetchRemoteConfig");
    if (co_await FetchRemoteConfigAsync()) {
        ChekUseOverrideValues();
        LogStep("OnFirebaseRemoteConfigFetchSuccessful");
        RemoteConfigLoadingSucceeded(values_);
    } else {
        LogStep("OnFirebaseRemoteConfigFetchFailed");
        RemoteConfigLoadingFailed();
    }
}

engine::Task<RemoteValues> RemoteConfigFetcher::FetchRemoteConfigAsync() {
    const auto operation = PrepareFetchOperation();
    if (!operation->IsRunning()) {
        Log::InfoFormat("{0} Called {1}.", PreLog, "FetchRemoteConfigAsync");
        if (co_await WaitForConsent()) operation->Start();
    }
    co_return co_await operation->Task();
}

engine::Task<bool> RemoteConfigFetcher::WaitForConsent() {
    // Looked up only now: a start that waits for remote configuration initialises this before any service exists.
    const auto consumer = Core::GetService<IFirebaseService>();
    if (!delayFetchUntilConsent_ || !consumer || consumer->HasAskedForConsent())
        return engine::Task<bool>::Completed(true);

    if (!consentTaskCompletionSource_) {
        consentTaskCompletionSource_.emplace();
        consumer->HasConsentChanged.Add(this, [this](bool) { EndConsentWait(true); });
        Log::WarningFormat("{0} Waiting for consent. Fetch will be started when consent is granted.", PreLog);
    }
    return consentTaskCompletionSource_->GetTask();
}

void RemoteConfigFetcher::EndConsentWait(bool wasAsked) {
    if (const auto consumer = Core::GetService<IFirebaseService>()) consumer->HasConsentChanged.RemoveAll(this);
    if (const auto wait = std::exchange(consentTaskCompletionSource_, {})) wait->SetResult(wasAsked);
}

void RemoteConfigFetcher::ReportInitialized() {
    LogStep("OnInitializeSucceeded");
    isInitialized_ = true;
    FirebaseRemoteConfigInitializedSuccessful();
}

void RemoteConfigFetcher::ReportFetched(bool hasValues) {
    LogStep("OnFetchSucceeded");
    // A share of its own, since a callback may begin the next fetch.
    const auto operation = asyncFetchOperation_;
    if (!operation) return;
    if (!hasValues) return operation->SignalFail();
    ChekUseOverrideValues();
    operation->SignalSuccess(values_);
}

void RemoteConfigFetcher::ReportFetchFailed(const std::string& error) {
    Log::ErrorFormat("{0} {1}.", PreLog, "OnFetchFailed");
    if (!error.empty()) Log::Error(error);
    if (const auto operation = asyncFetchOperation_) operation->SignalFail();
}

void RemoteConfigFetcher::ChekUseOverrideValues() {
    const auto node = FirebaseRemoteConfigConfigNode::Current();
    if (!node->UseOverrideValues()) return;

    int count = 0;
    for (const OverrideKeyValuePair& pair : node->overrideValues) {
        if (!pair.Enabled()) continue;
        (*values_)[pair.key] = pair.value;
        ++count;
    }
    Log::InfoFormat("{0} Loaded {1} override values.", PreLog, count);
    RemoteConfigLoadingSucceeded(values_);
}

}  // namespace Velmora::Firebase
