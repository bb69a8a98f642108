#pragma once

#include "engine/async/Task.h"
#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/crosspromo/model/IAd.h"

namespace Velmora::CrossPromo {

// One way to deliver impressions. The service asks every registered class, highest priority first, until one tells
// that at least one address arrived.
class IImpressionTarget : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<IImpressionTarget>&) {}

    virtual int Priority() const = 0;
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    virtual engine::Task<bool> ExecuteImpression(AdUnit adUnit, AdInfoPtr adInfo) = 0;
    virtual engine::Task<bool> ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints) = 0;
    virtual engine::Task<bool> ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints, bool processUrls) = 0;
};

// Tries each address once.
class EngineWebRequestImpressionTarget final : public IImpressionTarget {
public:
    int Priority() const override { return 1; }
    engine::Task<bool> ExecuteImpression(AdUnit, AdInfoPtr adInfo) override {
        return ExecuteImpression(adInfo, adInfo->Impressions());
    }
    engine::Task<bool> ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints) override {
        return ExecuteImpression(adInfo, impressionEndpoints, false);
    }
    engine::Task<bool> ExecuteImpression(AdInfoPtr adInfo, Urls impressionEndpoints, bool processUrls) override;
};

// Keeps trying until the server answers.
class DefaultImpressionTarget final : public IImpressionTarget {
public:
    int Priority() const override { return 0; }
    engine::Task<bool> ExecuteImpression(AdUnit adUnit, AdInfoPtr adInfo) override;
    engine::Task<bool> ExecuteImpression(AdInfoPtr adInfo, Urls trackingUrls) override {
        return ExecuteImpression(adInfo, trackingUrls, true);
    }
    engine::Task<bool> ExecuteImpression(AdInfoPtr adInfo, Urls trackingUrls, bool processUrls) override;
};

// The addresses as the ad's tracking events finish them. Throws if it has none.
Urls ProcessUrlsOf(const IAdInfo& adInfo, const Urls& urls);

}  // namespace Velmora::CrossPromo
