#pragma once

#include "engine/core/Ref.h"
#include "sdk/crosspromo/icons/IconDisplay.h"
#include "sdk/crosspromo/model/DisplayedAdInfo.h"

namespace Velmora::CrossPromo {
class InteractiveIconsController;
}

namespace Velmora::CrossPromo::InteractiveIcons {

// A small picture of another game, for the game to draw. Destroy it, or that game never gets another icon.
class InteractiveIcon final : public IAd {
public:
    InteractiveIcon(std::string identifier, std::string assetUrl, CrossPromo::DisplayedAdInfo adInfo,
                    engine::Ref<InteractiveIconsController> controller);

    const std::string& Id() const { return id_; }
    // The texture to draw now, or null.
    std::shared_ptr<engine::Texture> Tex() const { return iconDisplay_ ? iconDisplay_->Tex() : nullptr; }
    bool IsReady() const { return Tex() != nullptr; }
    bool IsLoading() const { return iconDisplay_ && !iconDisplay_->IsSettled(); }
    bool IsVisible() const { return isVisible_; }
    bool IsUnloaded() const { return isUnloaded_; }

    // Starts loading the picture; Shown or ShowFailed follows.
    void Show() override;
    void Hide() override;
    void Destroy() override;

    void Click() override { RunClick(); }
    void Impress() override;
    AdInfoPtr DisplayedAdInfo() const override { return adInfo_.Copy(); }
    void AddTrackingParam(const std::string& key, const std::string& value) override {
        adInfo_.AddTrackingParam(key, value);
    }

private:
    void OnIconDisplayed(bool success);
    engine::Task<> RunClick();

    std::string id_;
    std::string asset_;
    CrossPromo::DisplayedAdInfo adInfo_;
    engine::Ref<InteractiveIconsController> controller_;
    std::unique_ptr<InteractiveIconsUI::IconDisplay> iconDisplay_;
    bool impressionTracked_ = false;
    bool isVisible_ = false;
    bool isUnloaded_ = false;
};

}  // namespace Velmora::CrossPromo::InteractiveIcons
