#pragma once

#include "sdk/advertising/controllers/AdUnitController.h"
#include "sdk/advertising/model/AdEvents.h"

namespace Velmora::Advertisements {

// The banner unit. Once shown it asks its selector anew at every refresh, and it steps aside for full-screen ads.
class BannerController : public AdUnitController<IBannerAdResult>,
                         public IBannerController,
                         public IAdEventHandler<FullscreenAdShownEvent>,
                         public IAdEventHandler<FullscreenAdHiddenEvent> {
public:
    BannerController();
    ~BannerController() override { swapCancellation_.Cancel(); }

    using AdUnitController::Prepare;
    using AdUnitController::Show;
    // Only notes the placement: banners are loaded at the start and by each refresh.
    void Prepare(const std::string& placement = DefaultPlacement) override { currentPlacement_ = placement; }
    // During a full-screen ad this lasts only until that ad ends.
    void Hide() override;
    void Destroy() override;

    void OnAdEvent(const FullscreenAdShownEvent&) override;
    void OnAdEvent(const FullscreenAdHiddenEvent&) override;

private:
    ResultPtr GetDefaultResult() const override { return std::make_shared<BannerAdResult>(currentPlacement_); }
    engine::Task<> ShowAsync(std::string placement) override;
    void ShowInternal(const std::string& placement) override;
    void HandleFinish(ResultPtr result) override;

    engine::Task<> SwapTimer(std::string placement, engine::CancellationToken token);
    engine::Task<> ShowBannerAsync(std::string placement, engine::CancellationToken token);
    void SwitchTo(const ProviderPtr& provider);
    void HandleBannerProviderStateChanged(AdState state);
    void HideExcluding(const ProviderPtr& toExclude);
    void CancelSwapTimer(bool clearShowGuardState);

    void OnCoreInitialized();
    void OnApplicationFocus(bool isFocused);
    void CancelAndUnsubscribe();

    std::chrono::milliseconds refreshTime_;
    bool destroyBannersOnFocusLost_;
    bool wasBannerShown_ = false;  // it is meant to be visible
    bool isFullscrenAdShown_ = false;
    engine::CancellationSource swapCancellation_;
};

}  // namespace Velmora::Advertisements
