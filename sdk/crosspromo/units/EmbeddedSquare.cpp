#include "sdk/crosspromo/units/EmbeddedSquare.h"

#include "engine/core/Console.h"
#include "engine/os/Paths.h"
#include "engine/scene/Node.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/units/WebViewAds.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/utility/ThreadUtility.h"

namespace Velmora::CrossPromo {

void EmbeddedSquare::Show() {
    Exceptions::Throw(NotSupportedException(
        "An embedded square must be shown through Show(targetTexture, host, hideElementDisplayingAdHandler)."));
}

void EmbeddedSquare::Show(std::shared_ptr<engine::Texture> targetTexture, engine::Ref<engine::Node> host,
                          HideHandler hideElementDisplayingAdHandler) {
    if (!CanBeUsed(isDestroyed_)) return ShowFailed();
    if (!hideElementDisplayingAdHandler)
        return Exceptions::Throw(ArgumentNullException("hideElementDisplayingAdHandler"));
    if (!host) return Exceptions::Throw(ArgumentNullException("host"));
    if (!targetTexture) return Exceptions::Throw(ArgumentNullException("targetTexture"));

    renderTexture_ = std::move(targetTexture);
    hostObject_ = std::move(host);
    hideElementDisplayingAd_ = std::move(hideElementDisplayingAdHandler);
    if (Utility::ThreadUtility::IsMainThread()) return ShowInternal();
    Utility::ThreadUtility::ExecuteOnMainThread([self = engine::Ref(this)] {
        if (self && !self->isDestroyed_) self->ShowInternal();
    });
}

void EmbeddedSquare::ShowInternal() {
    // Opened once here as well, so that a clip which cannot be played is neither shown nor counted.
    try {
        engine::VideoDecoder(engine::Paths::Assets() / assetUrl_);
    } catch (const std::runtime_error& error) {
        Log::WarningFormat("[CP] The embedded square cannot play {0}: {1}", assetUrl_, error.what());
        return PassOver();
    }
    if (!videoPlayer_) {
        videoPlayer_ = hostObject_->Add<engine::VideoPlayer>();
        videoPlayer_->Ended.Add(this, &EmbeddedSquare::OnVideoEnded);
        videoPlayer_->Failed.Add(this, [this](const std::string&) { PassOver(); });
    }
    videoPlayer_->target = renderTexture_;
    videoPlayer_->loop = !AutoDisplayNextCreation && LoopCreationInManualMode;
    videoPlayer_->SetFile(assetUrl_);

    Shown();
    Log::InfoFormat("[CP] Show embedded square with promoted app id {0}.", adInfo_->PromotedAppId());
    if (AutoExecuteImpression) RecordImpression();
}

void EmbeddedSquare::Impress() {
    if (CanBeUsed(isDestroyed_) && !AutoExecuteImpression) RecordImpression();
}

void EmbeddedSquare::RecordImpression() const {
    CrossPromoService::Require()->ExecuteImpression(AdUnit::EmbeddedSquare, adInfo_, true);
}

void EmbeddedSquare::OnVideoEnded() {
    if (AutoDisplayNextCreation) {
        Next();
    } else if (!LoopCreationInManualMode) {
        HandleNoAd();
    }
}

// The queue moves on as it does after an impression, so that the next ad is another one.
void EmbeddedSquare::PassOver() {
    unplayableClips_.insert(assetUrl_);
    if (const auto service = Core::GetService<CrossPromoService>())
        service->GetAdUnitController(AdUnit::EmbeddedSquare).AdvanceQueue(adInfo_->PlacementIdentifier());
    AutoDisplayNextCreation ? Next() : HandleNoAd();
}

void EmbeddedSquare::Next() {
    Log::Info("[CP] Attempt to create the next ad in Embedded square.");
    if (!CanBeUsed(isDestroyed_)) return ShowFailed();
    const auto service = Core::GetService<CrossPromoService>();
    const auto next = service ? service->GetAd<EmbeddedSquare>(adInfo_->PlacementIdentifier()) : nullptr;
    if (!next || unplayableClips_.contains(next->assetUrl_)) return HandleNoAd();
    assetUrl_ = next->assetUrl_;
    adInfo_ = next->adInfo_;
    ShowInternal();
}

engine::Task<> EmbeddedSquare::DelayedNext(float delayInSeconds) {
    if (delayInSeconds < 0) engine::Console::Warning("[CP] Delay has been set to be less than 0!");
    if (delayInSeconds > 0) {
        co_await engine::Delay(engine::RealDuration(delayInSeconds));
        if (isDestroyed_) co_return;
    }
    Next();
}

void EmbeddedSquare::HandleNoAd() {
    Log::Info("[CP] No ad is available for embedded square.");
    Hide();
}

void EmbeddedSquare::Hide() {
    if (!CanBeUsed(isDestroyed_)) return;
    const auto keptAlive = shared_from_this();  // the host lets go of it in its handler
    isDestroyed_ = true;
    if (const auto player = std::exchange(videoPlayer_, nullptr)) {
        player->Stop();
        player->Destroy();
    }
    if (const HideHandler handler = std::exchange(hideElementDisplayingAd_, nullptr)) handler(*this);
    hostObject_ = nullptr;
    renderTexture_ = nullptr;
    Hidden();
    Hidden.Clear();
    Log::Info("[CP] Hiding embedded square.");
}

void EmbeddedSquare::Click() {
    const auto keptAlive = shared_from_this();
    try {
        if (!CanBeUsed(isDestroyed_) || isClickPending_) return;
        WaitForClick();
        Clicked();
        FollowClick();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click.\n{0}", error);
    }
}

engine::Task<> EmbeddedSquare::WaitForClick() {
    // By the time of the answer the square may have moved on.
    const AdInfoPtr clicked = adInfo_;
    isClickPending_ = true;
    try {
        clicked->AlreadyClicked =
            co_await CrossPromoService::Require()->ExecuteClickAsync(AdUnit::EmbeddedSquare, clicked);
    } catch (const std::exception& error) {
        Log::WarningFormat("[CP] Waiting for click task failed: {0}.", error);
    }
    isClickPending_ = false;
}

void EmbeddedSquare::FollowClick() {
    const EmbeddedSquareAdUnitConfiguration settings = CrossPromoConfigNode::Current()->embeddedSquareConfiguration;
    switch (settings.behaviourOnClick) {
        case EmbeddedSquareBehaviourOnClick::DoNothing: return;
        case EmbeddedSquareBehaviourOnClick::Hide: return Hide();
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo: DelayedNext(settings.nextVideoDelay); return;
    }
    Exceptions::Throw(ArgumentException("The value is out of range. Parameter name: behaviourOnClick"));
}

}  // namespace Velmora::CrossPromo
