#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

// Reads the pictures of a local MP4 file in order.
class VideoDecoder {
public:
    // Throws std::runtime_error for a file that is missing, not an MP4, or has no pictures that can be decoded.
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    double Duration() const;

    // Moves forwards to the picture that shows at that many seconds. True if it is not the one from before.
    // Throws if the data is damaged.
    bool AdvanceTo(double seconds);
    void Rewind();
    Bitmap Picture();

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace engine
