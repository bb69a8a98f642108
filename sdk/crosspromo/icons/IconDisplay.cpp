/*
 * Reads and decodes picture files on the thread pool and keeps the texture to draw now in tex_. A
 * GIF starts two separate loads: LoadStill supplies the first picture and calls back, while
 * LoadGifFramesAsync collects the frames and starts CycleGif, which then keeps replacing tex_.
 * Both loads check isDisposed_ after their wait and drop their result if it is set.
 */
#include "sdk/crosspromo/icons/IconDisplay.h"

#include "engine/async/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/os/Files.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"

using engine::ThreadPool;

namespace Velmora::CrossPromo::InteractiveIconsUI {
namespace {

using namespace Codecs;

// The frames up to the end of the file, or up to its first fault.
std::vector<GifImage> DecodeFrames(const std::string& assetPath) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<GifImage> images;
    try {
        GifDecoder decoder(engine::Files::Read(assetPath));
        // When the pool is stopping, the loop ends early and returns the frames decoded so far.
        while (const GifImage* image = ThreadPool::IsStopping() ? nullptr : decoder.NextImage()) {
            const std::size_t frameBytes = image->rawImage->size() * sizeof(engine::Pixel);
            // Reckons the total as if all frames had this one's size: with 9 frames kept and a
            // tenth of 40,000 bytes, 400,000 is compared. The throw is caught below, so the 9 are
            // still returned.
            if ((images.size() + 1) * frameBytes > kMostDecodedBytes)
                throw std::runtime_error("The frames are too large");
            images.push_back(image->Clone());
        }
        Log::InfoFormat("Gif loaded in {0}ms.",
                        (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
    } catch (const std::exception& error) {
        Log::WarningFormat("[CP] Could not decode all of {0}: {1}", assetPath, error);
    }
    return images;
}

}  // namespace

IconDisplay::IconDisplay(std::string id, const std::string& assetPath, std::function<void(bool)> shownCallback)
    : id_(std::move(id)) {
    // The test is case-sensitive; a name ending in ".GIF" gets only the still picture.
    if (assetPath.ends_with(".gif")) LoadGifFramesAsync(assetPath);
    LoadStill(assetPath, std::move(shownCallback));
}

engine::Task<> IconDisplay::LoadStill(std::string assetPath, std::function<void(bool)> shownCallback) {
    std::shared_ptr<engine::Texture> still;
    try {
        still = std::make_shared<engine::Texture>(
            co_await ThreadPool::Run([assetPath] { return DecodeStillPicture(engine::Files::Read(assetPath)); }));
    } catch (const std::exception& error) {
        Log::WarningFormat("[CP] Could not load the icon {0}: {1}", assetPath, error);
    }
    if (isDisposed_) co_return;
    tex_ = still;
    isSettled_ = true;
    // Comes last, so the callback already finds the texture and the settled state in place.
    shownCallback(still != nullptr);
}

engine::Task<> IconDisplay::LoadGifFramesAsync(std::string assetPath) {
    const std::vector<GifImage> images = co_await ThreadPool::Run([assetPath] { return DecodeFrames(assetPath); });
    const auto host = Core::EngineHost();
    if (isDisposed_ || images.empty() || !host) co_return;
    for (const GifImage& image : images) frames_.push_back({image.delayInMilliseconds, image.CreateTexture()});
    cycle_ = host->StartRoutine(CycleGif());
}

// The first frame's delay governs them all.
engine::Routine IconDisplay::CycleGif() {
    const float delay = static_cast<float>(frames_.front().delayInMilliseconds) / 1000;
    // Starts at 1 because the still picture stands in for frame 0. Three frames run 1, 2, 0, 1 and
    // so on until Dispose stops the routine.
    for (std::size_t index = 1;; ++index) {
        // With "<=", even a delay of 0 waits for one frame; otherwise this endless loop would
        // never yield.
        for (float shownFor = 0; shownFor <= delay; shownFor += engine::Time::Delta()) co_await engine::NextFrame();
        tex_ = frames_[index % frames_.size()].texture;
    }
}

void IconDisplay::Dispose() {
    isDisposed_ = isSettled_ = true;
    // The routine must stop before the frames go, since it takes an index modulo their number.
    cycle_.Stop();
    tex_ = nullptr;
    frames_.clear();
}

}  // namespace Velmora::CrossPromo::InteractiveIconsUI
