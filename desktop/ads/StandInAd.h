#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "sdk/advertising/levelplay/MediationSdk.h"

namespace desktop {

namespace mediation = Velmora::Advertisements::LevelPlay;

// One ad of the mediation stand-in. This half loads it.
class StandInAd : public mediation::MediationAd, public engine::Object, public std::enable_shared_from_this<StandInAd> {
public:
    StandInAd(mediation::AdFormat format, std::string adUnitId, double bidFloor);

    void Load() override;
    bool IsReady() const override { return isLoaded_; }
    void Destroy() override;

protected:
    // Calls back on a later frame, unless the ad is gone by then.
    void Later(std::function<void()> answer);
    // Whether a show may go ahead. If not, its failure follows.
    bool BeginShow(const std::string& placement, bool isScreenFree);
    void ReportDisplayed();

    mediation::AdFormat format_;
    mediation::AdInfo info_;
    bool isLoaded_ = false;

private:
    engine::Task<> LoadAfterDelay();

    double bidFloor_;
    engine::Task<> loading_;
    engine::CancellationSource destroyed_;
};

// Used up by its show. It reports the display, the impression, the reward if it was watched to its end, and the close.
class StandInFullscreenAd final : public StandInAd {
public:
    using StandInAd::StandInAd;
    void Show(const std::string& placement) override;
    void Hide() override {}
};

// The strip at the bottom of the screen. It goes with the ad that shows it.
class PlaceholderBanner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlaceholderBanner>& type);

    engine::Ref<StandInAd> ad;
    engine::Delegate<> Clicked;

private:
    void OnUpdate() override;
};

// It stays loaded, and can be shown and hidden any number of times.
class StandInBanner final : public StandInAd {
public:
    using StandInAd::StandInAd;
    void Show(const std::string& placement) override;
    void Hide() override;

private:
    engine::Ref<engine::Node> strip_;
};

}  // namespace desktop
