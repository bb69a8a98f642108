#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Velmora::CrossPromo::Codecs {

// A picture from a server may not need more than this once decoded, nor may an animation's frames together.
inline constexpr std::size_t kMostDecodedBytes = 128 << 20;

// One frame: the whole canvas, its bottom row first.
struct GifImage {
    GifImage Clone() const;
    engine::Bitmap ToBitmap() const;
    std::shared_ptr<engine::Texture> CreateTexture() const;

    int width = 0;
    int height = 0;
    int delayInMilliseconds = 0;
    std::shared_ptr<std::vector<engine::Pixel>> rawImage;
};

struct DisplayFrame {
    int delayInMilliseconds = 0;
    std::shared_ptr<engine::Texture> texture;
};

// Reads a GIF file frame by frame, on any one thread. A faulty file throws; the frames before the fault are good.
class GifDecoder {
public:
    GifDecoder() = default;
    explicit GifDecoder(std::string bytes) : input_(std::move(bytes)) {}
    void Load(std::string bytes) { *this = GifDecoder(std::move(bytes)); }

    // Null at the end. The frame is the decoder's own and changes with the next call: Clone it to keep it.
    const GifImage* NextImage();

private:
    using ColorTable = std::array<engine::Pixel, 256>;
    // Its pixels are made, or parted from a copy's, only when it is drawn on, so a run of disposals costs nothing.
    struct Canvas {
        std::shared_ptr<std::vector<engine::Pixel>> pixels;
    };
    class Pen;

    int ReadByte();
    int ReadUInt16();
    void ReadHeader();
    void ReadColorTable(ColorTable& table, int flags);
    void ReadControlBlock();
    bool ReadImageBlock();
    void SkipBlocks();
    std::vector<engine::Pixel>& CanvasToDrawOn();
    void DecompressLzw(Pen& pen);

    std::string input_;
    std::size_t pointer_ = 0;
    ColorTable globalColorTable_{};
    ColorTable localColorTable_{};
    int transparentIndex_ = -1;
    GifImage gifImage_;
    std::shared_ptr<Canvas> output_;
    std::shared_ptr<Canvas> previousImage_;  // may be the same one

    // The strings of the LZW table, one after another, and where each code's begins.
    std::vector<std::uint16_t> codes_;
    std::vector<std::size_t> indices_;
};

// A PNG, a JPEG or the first frame of a GIF, whatever its file is called. Throws for all else, and for one too large.
engine::Bitmap DecodeStillPicture(const std::string& bytes);

}  // namespace Velmora::CrossPromo::Codecs
