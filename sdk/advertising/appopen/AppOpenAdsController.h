#pragma once

#include "sdk/advertising/appopen/IAppOpenAdsService.h"
#include "sdk/advertising/controllers/AdUnitController.h"

namespace Velmora::Advertisements::AppOpen {

// Loads and shows the ads for which AppOpenAdsService picks the moment.
class AppOpenAdsController : public AdUnitController<IAppOpenAdResult>, public IAppOpenAdsController {
public:
    using AdUnitController::Show;

    // Only the current provider counts.
    bool IsReady() const override { return Advertisements::IsProviderReady(CurrentProvider()); }

    std::string Placement() const override { return placement_; }
    void SetPlacement(std::string placement) override { placement_ = std::move(placement); }

private:
    ResultPtr GetDefaultResult() const override { return std::make_shared<AppOpenAdResult>(currentPlacement_); }

    std::string placement_;
};

}  // namespace Velmora::Advertisements::AppOpen
