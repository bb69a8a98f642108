#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "sdk/crosspromo/units/EmbeddedSquare.h"

namespace Velmora::CrossPromo::Samples {

// A ready-made host of the embedded square: it shows videos in an image whenever there are some.
class SampleNativeAdVideoPlayer final : public engine::PointerHandler {
public:
    static void Describe(engine::TypeBuilder<SampleNativeAdVideoPlayer>& type);
    std::string Placement() const { return placement.empty() ? "default" : placement; }
    void OnPointerClick(const engine::PointerEvent&) override;

    std::string placement;
    int renderTextureResolution = 512;  // until the first video brings its own
    engine::Ref<engine::Image> rawImage;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetImageShown(bool shown) const;

    static constexpr double kLookAgainSeconds = 1;

    std::shared_ptr<engine::Texture> renderTexture_;
    std::shared_ptr<EmbeddedSquare> currentAd_;
    bool hasShown_ = false;
    double nextLook_ = 0;  // in real time
};

}  // namespace Velmora::CrossPromo::Samples
