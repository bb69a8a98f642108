#pragma once

#include <set>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "sdk/crosspromo/model/DisplayedAdInfo.h"

namespace engine {
class Node;
class Texture;
class VideoPlayer;
}  // namespace engine

namespace Velmora::CrossPromo {

// Videos that play, one creative after another, into a texture which the game shows where it likes.
class EmbeddedSquare final : public IAd {
public:
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::string assetUrl, const CrossPromo::DisplayedAdInfo& adInfo)
        : assetUrl_(std::move(assetUrl)), adInfo_(std::make_shared<CrossPromo::DisplayedAdInfo>(adInfo)) {}

    // The host carries the video player. The handler hears when there is nothing more to show.
    void Show(std::shared_ptr<engine::Texture> targetTexture, engine::Ref<engine::Node> host,
              HideHandler hideElementDisplayingAdHandler);
    // Not supported: a square needs the three things above.
    void Show() override;
    void Next();
    engine::Task<> DelayedNext(float delayInSeconds);
    // For good.
    void Hide() override;
    void Destroy() override { Hide(); }

    // For the host to call on a tap. What follows is in the configuration.
    void Click() override;
    // Counts only without AutoExecuteImpression.
    void Impress() override;
    AdInfoPtr DisplayedAdInfo() const override { return adInfo_; }
    void AddTrackingParam(const std::string& key, const std::string& value) override {
        adInfo_->AddTrackingParam(key, value);
    }

    bool AutoExecuteImpression = true;
    bool AutoDisplayNextCreation = true;
    bool LoopCreationInManualMode = true;

private:
    void ShowInternal();
    void RecordImpression() const;
    void OnVideoEnded();
    // A clip that cannot be played is passed over, as if it had ended, and not tried again by this square.
    void PassOver();
    void HandleNoAd();
    void FollowClick();
    engine::Task<> WaitForClick();

    std::string assetUrl_;
    std::shared_ptr<CrossPromo::DisplayedAdInfo> adInfo_;
    engine::Ref<engine::VideoPlayer> videoPlayer_;
    engine::Ref<engine::Node> hostObject_;
    std::shared_ptr<engine::Texture> renderTexture_;
    HideHandler hideElementDisplayingAd_;
    std::set<std::string> unplayableClips_;
    bool isClickPending_ = false;
    bool isDestroyed_ = false;
};

}  // namespace Velmora::CrossPromo
