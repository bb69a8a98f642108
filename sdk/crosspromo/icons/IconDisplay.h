#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "sdk/crosspromo/codecs/GifDecoder.h"

namespace Velmora::CrossPromo::InteractiveIconsUI {

// Loads one icon's picture off the main thread, and animates it on game time if its file ends in ".gif".
class IconDisplay : public engine::Object {
public:
    // The callback hears whether there is a picture to show.
    IconDisplay(std::string id, const std::string& assetPath, std::function<void(bool)> shownCallback);
    ~IconDisplay() override { Dispose(); }

    const std::string& Id() const { return id_; }
    // The texture to draw now, or null.
    const std::shared_ptr<engine::Texture>& Tex() const { return tex_; }
    bool IsReady() const { return tex_ || !frames_.empty(); }
    // Whether the wait for the picture is over, one way or the other.
    bool IsSettled() const { return isSettled_; }

    // What is still loading is thrown away.
    void Dispose();

private:
    engine::Task<> LoadStill(std::string assetPath, std::function<void(bool)> shownCallback);
    engine::Task<> LoadGifFramesAsync(std::string assetPath);
    engine::Routine CycleGif();

    std::string id_;
    std::shared_ptr<engine::Texture> tex_;
    std::vector<Codecs::DisplayFrame> frames_;
    engine::RoutineHandle cycle_;
    bool isSettled_ = false;
    bool isDisposed_ = false;
};

}  // namespace Velmora::CrossPromo::InteractiveIconsUI
