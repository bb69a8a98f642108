#pragma once

#include "engine/async/Task.h"
#include "sdk/advertising/controllers/IAdUnitController.h"

namespace Velmora::Advertisements {

// The loading half of an ad unit: its providers, its selector, and the prepare that picks one and makes it ready.
// Only the newest prepare counts; an older one that ends later is ignored.
class AdUnitControllerBase : public virtual IAdUnitControllerBase {
public:
    void Initialize() override;
    void Initialize(ProviderList suppliedProviders, std::shared_ptr<ISelector> selector) override;
    void Deinitialize() override;

    AdState State() const override { return currentProvider_ ? currentProvider_->State() : AdState::Default; }
    const ProviderList& Providers() const override { return providers_; }
    ProviderPtr CurrentProvider() const override { return currentProvider_; }

    bool IsReady() const override;
    bool IsProviderReady(const engine::Type& providerType, bool includeDerivedTypes) const;
    void Prepare(const std::string& placement = DefaultPlacement) override;
    void Prepare(ResultCallback prepareCallback, const std::string& placement = DefaultPlacement) override;

    bool IsShowing() const override { return isCurrentlyShowing_; }

protected:
    // Hears the states of the attached providers, and the outcomes of prepares.
    virtual void StateChangedHandler(AdState newState) = 0;
    void AttachStateHandler(const ProviderPtr& provider);
    void DetachStateHandler(const ProviderPtr& provider);
    void SetCurrentProvider(ProviderPtr provider);

    // An immediate prepare serves a waiting show, and adopts its provider without announcing it.
    engine::Task<> PrepareInternal(std::string placement, bool immediate);
    // Makes the running prepare stale without standing in the way of later ones.
    void AbandonPrepare();
    static engine::Task<bool> EnsureProviderReady(ProviderPtr provider, std::string placement,
                                                  engine::CancellationToken token);
    void SendPrepareCallback(bool result);

    // Prepares after a delay that doubles each time, unless another prepare comes first.
    engine::Task<> DelayedPrepareCall(std::string placement);
    void ResetRetryDelay() { retryDelayInterval_ = kFirstRetryDelayMs; }

    bool IsShowingOrPending() const { return isShowPending_ || IsOnScreen(); }
    void ClearShowGuardState() { isCurrentlyShowing_ = isShowPending_ = false; }

    std::shared_ptr<ISelector> currentSelector_;
    std::string currentPlacement_;
    engine::Task<> prepareTask_;
    engine::CancellationSource cancelTokenSource_;
    bool prepareOnFinished_ = false;
    bool retryPrepareOnFailed_ = false;
    bool isCurrentlyShowing_ = false;
    bool isShowPending_ = false;  // requested, and not yet on screen

private:
    static constexpr int kFirstRetryDelayMs = 1000;
    static constexpr int kLongestRetryDelayMs = 240000;

    bool IsOnScreen() const;
    engine::Task<> RunPrepare(std::string placement);
    engine::Task<> DelayedPrepare(std::string placement);
    engine::CancellationToken BeginAttempt(const std::string& placement);
    engine::Task<ProviderPtr> SelectProviderWithReadiness(std::string placement, bool immediate,
                                                          engine::CancellationToken cancellationToken);
    void ReportPrepared(bool immediate, const std::string& elapsed);

    ProviderList providers_;
    ProviderPtr currentProvider_;
    engine::Delegate<bool> prepareResultCallback_;
    bool prepareOnInitialize_ = false;
    int retryDelayInterval_ = kFirstRetryDelayMs;
};

}  // namespace Velmora::Advertisements
