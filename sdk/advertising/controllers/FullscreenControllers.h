/*
 * Gives interstitial and rewarded ads their own controllers on top of the shared ad unit logic:
 * each announces itself as full-screen when constructed and supplies a default result of its own
 * kind.
 */
#pragma once

#include "sdk/advertising/controllers/AdUnitController.h"

namespace Velmora::Advertisements {

class InterstitialController : public AdUnitController<IInterstitialAdResult>, public IInterstitialController {
public:
    InterstitialController() { AnnounceAsFullscreen(); }
    using AdUnitController::Show;

private:
    // Built anew on each call, so it carries the placement current at that moment.
    ResultPtr GetDefaultResult() const override { return std::make_shared<InterstitialAdResult>(currentPlacement_); }
};

class RewardedController : public AdUnitController<IRewardedAdResult>, public IRewardedController {
public:
    RewardedController() { AnnounceAsFullscreen(); }
    using AdUnitController::Show;

private:
    ResultPtr GetDefaultResult() const override { return std::make_shared<RewardedAdResult>(currentPlacement_); }
};

}  // namespace Velmora::Advertisements
