#pragma once

#include "sdk/advertising/controllers/AdUnitControllerBase.h"

namespace Velmora::Advertisements {

// The showing half of an ad unit: it turns its providers' states into events, and gives every show one end.
class AdShowController : public AdUnitControllerBase {
public:
    void Show(const std::string& placement = DefaultPlacement, const std::string& customData = {}) override;
    void ShowAndReport(AdResultCallback resultCallback, const std::string& placement = DefaultPlacement,
                       const std::string& customData = {}) override;

protected:
    // An empty result of the unit's kind, for the current placement.
    virtual ResultPtr GetDefaultResult() const = 0;
    virtual void RaiseFinished(const IAdResult& result) = 0;

    // The steps of a show, in order.
    virtual engine::Task<> ShowAsync(std::string placement);
    virtual void ShowInternal(const std::string& placement);
    void StateChangedHandler(AdState newState) override;
    void HandleShowFailed(const std::string& reason);
    virtual void HandleFinish(ResultPtr result);
    void EmitFinished(const IAdResult& result);

    // Whether a show gives up on a provider that is slow to load.
    virtual bool UseImmediateShowPrepareTimeout() const { return true; }
    const std::string& CurrentCustomData() const { return currentCustomData_; }

    // For a full-screen unit to subscribe to its own WillShow and Finished.
    static void RaiseFullscreenAdShown();
    static void RaiseFullscreenAdHidden();

private:
    engine::Task<> RunShow(std::string placement);
    engine::Task<> WaitForPendingPrepareBeforeImmediateShow();
    // False if the show has ended meanwhile.
    engine::Task<bool> PrepareForImmediateShow(std::string placement);

    // Watches the shown provider for the end of the show, which a later prepare may have unhooked from the unit.
    void AttachShowStateHandler(const ProviderPtr& provider);
    void DetachShowStateHandler();
    void HandleShowProviderStateChanged(AdState state);

    void OnPrepareFailed();
    void OnReady();
    engine::Task<> RunDelayedExecutions();

    std::vector<AdResultCallback> finishedCallbacks_;
    std::string currentCustomData_;
    engine::Task<> showTask_;
    ProviderPtr showProvider_;
    engine::Token showStateHandler_{};
    int showCount_ = 0;
    bool showCompletionHandled_ = false;
    bool isReadyDeferred_ = false;  // until the running show has finished
    int showIgnoredCount_ = 0;
};

}  // namespace Velmora::Advertisements
