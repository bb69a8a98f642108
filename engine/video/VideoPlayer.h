#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Texture;
class VideoDecoder;
template <class T>
class TypeBuilder;

// Plays the pictures of a local MP4 into a texture, in real time and while it is live.
// To show them: Sprite::FromTexture(player->target).
class VideoPlayer : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    // An absolute path, or one within the assets. With `autoPlay`, each file that is set starts by itself.
    const std::string& File() const { return file_; }
    void SetFile(std::string file);

    // Play may be called while hidden: the video begins once it is shown.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the video.
    double Position() const { return position_; }

    bool loop = false;
    bool autoPlay = true;
    // Takes the size of the video.
    std::shared_ptr<Texture> target;

    // Raised at the end of every pass, also when looping.
    Delegate<> Ended;
    // Raised with the reason when the file cannot be played; the player has stopped by then.
    Delegate<const std::string&> Failed;

private:
    void OnEnable() override;
    void OnUpdate() override;
    // True when a pass has ended.
    bool Advance();
    void Open();
    void ShowPicture();

    std::string file_;
    std::unique_ptr<VideoDecoder> decoder_;
    double position_ = 0;
    bool playing_ = false;
};

}  // namespace engine
