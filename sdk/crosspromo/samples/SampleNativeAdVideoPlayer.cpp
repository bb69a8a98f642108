/*
 * Plays embedded square ads into an image, one after another. OnUpdate() looks for an ad whenever
 * none is held, and hands it the texture that OnCreate() put behind the image. The ad's closing
 * callback clears currentAd_, which lets the next frame look again, or makes it wait if nothing
 * was shown.
 */
#include "sdk/crosspromo/samples/SampleNativeAdVideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::Samples {

void SampleNativeAdVideoPlayer::Describe(engine::TypeBuilder<SampleNativeAdVideoPlayer>& type) {
    using Self = SampleNativeAdVideoPlayer;
    type.Field("placement", &Self::placement)
        .Field("renderTextureResolution", &Self::renderTextureResolution)
        .Field("rawImage", &Self::rawImage);
}

void SampleNativeAdVideoPlayer::OnCreate() {
    renderTexture_ =
        std::make_shared<engine::Texture>(engine::Bitmap(renderTextureResolution, renderTextureResolution));
    // The sprite wraps the same texture that the ad receives in Show(), which is how the picture
    // reaches the image.
    if (rawImage) rawImage->sprite = engine::Sprite::FromTexture(renderTexture_);
}

void SampleNativeAdVideoPlayer::OnUpdate() {
    // A held ad blocks the search, so at most one square runs at a time.
    if (currentAd_ || engine::Time::Real() < nextLook_) return;
    const auto service = Core::GetService<CrossPromoService>();
    if (!service || !service->IsAdAvailable<EmbeddedSquare>(Placement())) return;

    Log::Info("[CP] Show Ad");
    currentAd_ = service->GetAd<EmbeddedSquare>(Placement());
    // The service can still give nothing after saying that an ad is available; the next frame then
    // asks again.
    if (!currentAd_) return;
    // Reset before Show(), because the closing callback reads it to tell whether this ad, not an
    // earlier one, was ever seen.
    hasShown_ = false;
    currentAd_->Shown.Add(this, [this] {
        hasShown_ = true;
        SetImageShown(true);
    });
    // The callback holds a Ref and tests it, since the component may be gone when the ad closes.
    // After an ad that never showed, at real time 12.5 for example, nextLook_ becomes 13.5.
    currentAd_->Show(renderTexture_, GetNode(), [self = engine::Ref(this)](EmbeddedSquare&) {
        if (!self) return;
        // A square that showed nothing found only clips that cannot be played, which need not be tried every frame.
        if (!self->hasShown_) self->nextLook_ = engine::Time::Real() + kLookAgainSeconds;
        self->currentAd_ = nullptr;
        self->SetImageShown(false);
    });
}

void SampleNativeAdVideoPlayer::OnPointerClick(const engine::PointerEvent&) {
    Log::Info("[CP] Clicked an ad");
    if (currentAd_) currentAd_->Click();
}

void SampleNativeAdVideoPlayer::OnDestroy() {
    // Ends a running ad together with its host, as the ad was given this component's node and
    // texture.
    if (currentAd_) currentAd_->Hide();
    if (rawImage) rawImage->sprite = nullptr;
}

void SampleNativeAdVideoPlayer::SetImageShown(bool shown) const {
    if (rawImage) rawImage->SetEnabled(shown);
}

}  // namespace Velmora::CrossPromo::Samples
