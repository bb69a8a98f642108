/*
 * Drives a VideoDecoder by the real time that passes and copies each new picture into the target
 * texture. Play only sets a flag; the next update opens the file, and later ones advance it. Stop
 * drops the decoder, so playing again starts from the beginning.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/os/Paths.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("file", &VideoPlayer::file_);
    type.Field("loop", &VideoPlayer::loop);
    type.Field("autoPlay", &VideoPlayer::autoPlay);
}

VideoPlayer::VideoPlayer() : target(std::make_shared<Texture>(Bitmap(1, 1))) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetFile(std::string file) {
    Stop();
    file_ = std::move(file);
    if (autoPlay) Play();
}

void VideoPlayer::Play() {
    playing_ = !file_.empty();
}

void VideoPlayer::Stop() {
    playing_ = false;
    position_ = 0;
    decoder_.reset();
}

void VideoPlayer::OnEnable() {
    if (autoPlay) Play();
}

void VideoPlayer::OnUpdate() {
    if (!playing_) return;
    bool ended = false;
    try {
        ended = Advance();
    } catch (const std::runtime_error& error) {
        Stop();
        Console::Warning(error.what());
        Failed(error.what());
    }
    // Raised outside the try block, so an exception from a listener is not taken for a failure of
    // the file.
    if (ended) Ended();
}

bool VideoPlayer::Advance() {
    // The opening update shows the first picture and adds no time; the position starts to grow
    // with the next one.
    if (!decoder_) {
        Open();
        return false;
    }
    position_ += Time::RealDelta();
    if (!Time::Reached(position_, decoder_->Duration())) {
        if (decoder_->AdvanceTo(position_)) ShowPicture();
        return false;
    }
    if (loop) {
        position_ = 0;
        decoder_->Rewind();
        ShowPicture();
    } else {
        Stop();
    }
    return true;
}

void VideoPlayer::Open() {
    // Joining paths this way lets an absolute file_ replace the assets folder.
    decoder_ = std::make_unique<VideoDecoder>(Paths::Assets() / file_);
    ShowPicture();
}

void VideoPlayer::ShowPicture() {
    if (target) target->SetBitmap(decoder_->Picture());
}

}  // namespace engine
