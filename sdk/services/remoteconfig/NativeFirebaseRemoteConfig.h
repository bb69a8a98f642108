#pragma once

#include <optional>

#include "sdk/services/remoteconfig/FirebaseAsyncFetchOperation.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfig.h"

namespace Velmora::Firebase {

// What a platform's remote configuration does whatever its data look like: it keeps the values, runs one fetch at a
// time, waits for consent if told to, and lays the overrides on top.
class RemoteConfigFetcher : public IFirebaseRemoteConfig {
public:
    static constexpr const char* PreLog = "[FirebaseRemoteConfig]";

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

    bool IsRemoteConfigInitialized() const override { return isInitialized_; }
    bool IsRemoteConfigLoaded() const override { return !values_->empty(); }
    bool IsFetching() const override { return asyncFetchOperation_ && !asyncFetchOperation_->IsCompleted(); }
    RemoteValues RemoteConfig() const override { return values_; }

    void FetchRemoteConfig() override { FetchAndAnnounce(); }
    void FetchRemoteConfig(SuccessCallback successCallback, Action failCallback) override;
    engine::Task<RemoteValues> FetchRemoteConfigAsync() override;

protected:
    virtual void StartPlatform() = 0;
    virtual void OnDeinitialize() {}
    virtual void NativeFetchCall() = 0;

    // What the platform reports
    void ReportInitialized();
    void ReportFetched(bool hasValues);
    void ReportFetchFailed(const std::string& error);

    // Changed in place, never replaced: callers keep it.
    const std::shared_ptr<StringMap> values_ = std::make_shared<StringMap>();

private:
    std::shared_ptr<FirebaseAsyncFetchOperation> PrepareFetchOperation();
    engine::Task<> FetchAndAnnounce();
    // Gives false if the wait was given up.
    engine::Task<bool> WaitForConsent();
    void EndConsentWait(bool wasAsked);
    void ChekUseOverrideValues();
    void WatchForQuit();
    void CancelFetch();

    bool isInitialized_ = false;
    bool delayFetchUntilConsent_ = false;
    std::shared_ptr<FirebaseAsyncFetchOperation> asyncFetchOperation_;
    std::optional<engine::CompletionSource<bool>> consentTaskCompletionSource_;
};

// How a platform's proxy reports, always on the main thread.
template <class TFetchData>
class IFirebaseFetchCallbacksHandler {
public:
    virtual ~IFirebaseFetchCallbacksHandler() = default;
    virtual void OnInitializeSucceeded() = 0;
    virtual void OnFetchSucceeded(const TFetchData& fetchData) = 0;
    virtual void OnFetchFailed(const std::string& error) = 0;
    virtual void OnValuesUpdated(const TFetchData& fetchData) = 0;
};

template <class TFetchData>
class INativeProxy {
public:
    virtual ~INativeProxy() = default;
    // The handler lasts as long as the process.
    virtual void Build(IFirebaseFetchCallbacksHandler<TFetchData>& handler) = 0;
};

// The base of one platform's class: it joins the fetcher to that platform's proxy and data.
template <class TFetchData, std::derived_from<INativeProxy<TFetchData>> TProxy>
class NativeFirebaseRemoteConfig : public RemoteConfigFetcher, public IFirebaseFetchCallbacksHandler<TFetchData> {
public:
    void OnInitializeSucceeded() final { ReportInitialized(); }
    void OnFetchSucceeded(const TFetchData& fetchData) final { ReportFetched(ParseDataFromResult(fetchData)); }
    void OnFetchFailed(const std::string& error) final { ReportFetchFailed(error); }
    void OnValuesUpdated(const TFetchData&) override {}

protected:
    virtual void OnInitialize(std::shared_ptr<TProxy>) { OnInitializeSucceeded(); }
    // Brings a result into the values. False fails the fetch, and must leave them as they were.
    virtual bool ParseDataFromResult(const TFetchData& fetchData) = 0;

private:
    void StartPlatform() final {
        auto proxy = std::make_shared<TProxy>();
        proxy->Build(*this);
        OnInitialize(std::move(proxy));
    }
};

}  // namespace Velmora::Firebase
