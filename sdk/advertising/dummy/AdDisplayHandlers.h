#pragma once

#include "engine/scene/Component.h"
#include "sdk/advertising/dummy/AdvertisementsDummyConfigNode.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace Velmora::Advertisements::Dummy {

using ConfigurationPtr = std::shared_ptr<DummyAdConfiguration>;

// What a dummy provider puts on the screen. Hidden is raised once for each show.
class IAdDisplayHandler {
public:
    virtual ~IAdDisplayHandler() = default;

    virtual void SetConfig(ConfigurationPtr configuration) = 0;
    virtual void ShowAd(const std::string& placement) = 0;
    virtual void HideAd() = 0;
    virtual void Deinitialize() = 0;
    bool IsShowing() const { return isShowing_; }

    engine::Delegate<> Shown;
    engine::Delegate<> Clicked;
    engine::Delegate<> Hidden;

protected:
    bool isShowing_ = false;
};

// A full-screen panel that runs its course and closes itself. Each of its parts is optional.
class AdvertisementsDummyUI : public engine::Component, public IAdDisplayHandler {
public:
    static constexpr float HalfScale = 0.5f;

    static void Describe(engine::TypeBuilder<AdvertisementsDummyUI>& type);
    // Hidden, and outlasting scene loads. Empty if the configured template is missing.
    static engine::Ref<AdvertisementsDummyUI> CreateAdShowerInstance(const engine::Type& resultType,
                                                                     EmulatedProviderType providerType);

    void SetConfig(ConfigurationPtr configuration) override;
    void ShowAd(const std::string& placement) override;
    void HideAd() override;
    void Deinitialize() override;

    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Node> closeButton;
    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::Label> contentText;
    engine::Ref<engine::Label> placementText;
    engine::Ref<engine::Image> background;

private:
    void OnCreate() override;
    void OnCloseClicked();
    engine::Routine ShowRoutine(std::string placement);

    ConfigurationPtr lastConfiguration_ = std::make_shared<DummyAdConfiguration>();
    int displayConunt_ = 0;
};

// A banner drawn in immediate mode, with two bars that show that it is alive.
class BannerDisplayHandler : public engine::Object, public IAdDisplayHandler {
public:
    // Shares of the screen
    static constexpr float BannerHeight = 0.09f;
    static constexpr float BannerHorizMargin = 0.11f;
    static constexpr float BannerBottomMargin = 0.01f;

    void SetConfig(ConfigurationPtr configuration) override { configuration_ = std::move(configuration); }
    void ShowAd(const std::string& placement) override;
    void HideAd() override;
    void Deinitialize() override;

private:
    void Draw();

    ConfigurationPtr configuration_;
    int adCount_ = 0;
    double showTime_ = 0;
};

}  // namespace Velmora::Advertisements::Dummy
