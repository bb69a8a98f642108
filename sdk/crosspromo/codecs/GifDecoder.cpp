/*
 * Turns a GIF into whole canvases, one at a time, and a PNG or JPEG into a bitmap once the size in
 * its header has been checked. NextImage walks the blocks of the file: a control block sets the
 * delay, the transparent index and the canvas, and an image block sends its LZW codes through a
 * Pen onto that canvas. Canvases share pixels until one is drawn on. The read position, the colour
 * tables and the canvases carry over between calls, so a frame builds on those before it.
 */
#include "sdk/crosspromo/codecs/GifDecoder.h"

#include <numeric>
#include <stdexcept>
#include <utility>

using engine::Pixel;

namespace Velmora::CrossPromo::Codecs {
namespace {

namespace Block {
constexpr int Image = 0x2C, Extension = 0x21, End = 0x3B;
}
namespace ImageFlag {
constexpr int Interlaced = 0x40, ColorTable = 0x80, TableSizeMask = 0x07;
}
namespace ControlFlags {
constexpr int HasTransparency = 0x01, DisposalMask = 0x0C;
}
namespace Disposal {
// These are compared with the masked flags without shifting them down: method 2 is 2 << 2 = 8 and
// method 3 is 3 << 2 = 12.
constexpr int RestoreBackground = 8, ReturnToPrevious = 12;
}
constexpr int kGraphicControl = 0xF9;
// Twelve bits give at most 4096 codes. Once the table holds that many it stops growing until a
// clear code.
constexpr int kLongestCode = 12;
constexpr int NoCode = -1;

// Two 32-bit sides cannot overflow the 64-bit product. Dividing the limit, rather than multiplying
// the pixel count by the pixel size, keeps it that way.
void RequireBearable(std::uint64_t width, std::uint64_t height) {
    if (width * height > kMostDecodedBytes / sizeof(Pixel)) throw std::runtime_error("The picture is too large");
}

// The row of an interlaced image that is stored at this position; past its last, the position itself.
int Deinterlace(int position, int height) {
    constexpr std::pair<int, int> kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    int rest = position;
    for (const auto& [first, step] : kPasses) {
        // Rounded up, so a last partial step counts. For height 10 the passes hold 2, 1, 2 and 5
        // rows. Position 3 passes over the first two passes, has 0 left and gives row 2 + 0 * 4 =
        // 2.
        const int rows = (height - first + step - 1) / step;
        if (rest < rows) return first + rest * step;
        rest -= rows;
    }
    return position;
}

std::uint64_t BigEndian(const std::string& bytes, std::size_t start, int count) {
    std::uint64_t number = 0;
    // The bounds check of at() makes a header that is cut short throw instead of being read past
    // its end.
    for (int i = 0; i < count; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes.at(start + i));
    return number;
}

// Walks the segments up to the one that starts the frame.
void RequireBearableJpeg(const std::string& bytes) {
    // The walk starts behind the two-byte start marker. Each turn moves on by at least one byte
    // and a read past the end throws, so it cannot run forever.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
        // Behind the marker come two bytes of length and one of precision, then the height at
        // offset 5 and the width at offset 7.
        if (marker >= 0xC0 && marker <= 0xC2)
            return RequireBearable(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        if (marker < 0xC4 || (marker >= 0xD0 && marker <= 0xDA)) break;
        // A second 0xFF is padding, so the walk moves by one byte. Otherwise the segment's length
        // counts its own two bytes but not the marker's two.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    throw std::runtime_error("Unsupported JPEG");
}

}  // namespace

// Puts one image's colour indices on the canvas, from the image's top left corner on.
class GifDecoder::Pen {
public:
    struct Area {
        int left, top, width, height;
        bool isInterlaced;
    };

    // Asking for the canvas checks its size and parts it from other holders before the first pixel
    // is written. The pen keeps references to the canvas and the colours, so it must not outlive
    // either.
    Pen(GifDecoder& decoder, const ColorTable& colors, Area area)
        : canvas_(decoder.CanvasToDrawOn()),
          size_(decoder.gifImage_.width, decoder.gifImage_.height),
          colors_(colors),
          transparentIndex_(decoder.transparentIndex_),
          area_(area),
          row_(area.top) {}

    // False once there is no room for more.
    bool Write(int index) {
        const int x = area_.left + column_;
        // An interlaced row below the canvas is passed over rather than refused, because a later
        // pass may come back to a row that is on it.
        const bool isClipped = x >= size_.x || (area_.isInterlaced && row_ >= size_.y);
        if (index != transparentIndex_ && !isClipped) {
            if (row_ >= size_.y) throw std::out_of_range("A pixel lies outside the canvas");
            // The canvas holds its bottom row first: with a height of 10, row 0 goes to stored row
            // 9. An index beyond the 256 colours makes at() throw.
            canvas_[static_cast<std::size_t>(size_.y - 1 - row_) * size_.x + x] = colors_.at(index);
        }
        if (++column_ < area_.width) return true;

        column_ = 0;
        ++rowsDone_;
        // Rows are counted in the order they are stored, and Deinterlace turns that count into the
        // row to draw.
        row_ = area_.top + (area_.isInterlaced ? Deinterlace(rowsDone_, area_.height) : rowsDone_);
        return area_.isInterlaced ? rowsDone_ < area_.height : row_ < size_.y;
    }

private:
    std::vector<Pixel>& canvas_;
    glm::ivec2 size_;
    const ColorTable& colors_;
    int transparentIndex_;
    Area area_;
    int row_;
    int column_ = 0;
    int rowsDone_ = 0;
};

GifImage GifImage::Clone() const {
    // The pixels are copied, not shared, so the clone stays as it is while the decoder draws on.
    return {width, height, delayInMilliseconds, rawImage ? std::make_shared<std::vector<Pixel>>(*rawImage) : nullptr};
}

// Needs a frame that has pixels, since rawImage is dereferenced unchecked. The flip turns the
// bottom-first rows into top-first ones.
engine::Bitmap GifImage::ToBitmap() const {
    engine::Bitmap bitmap(width, height);
    std::ranges::copy(*rawImage, bitmap.Pixels().begin());
    bitmap.FlipVertically();
    return bitmap;
}

std::shared_ptr<engine::Texture> GifImage::CreateTexture() const {
    return std::make_shared<engine::Texture>(ToBitmap(), engine::Texture::Options{.smooth = false});
}

const GifImage* GifDecoder::NextImage() {
    // Position 0 means that the header is still unread. A bad signature throws before the position
    // moves, so another call fails in the same way.
    if (pointer_ == 0) ReadHeader();
    while (true) {
        switch (ReadByte()) {
            case Block::Extension: ReadByte() == kGraphicControl ? ReadControlBlock() : SkipBlocks(); break;
            case Block::Image:
                // An image without area draws nothing and returns false, so the search goes on to
                // the next block.
                if (ReadImageBlock()) return &gifImage_;
                break;
            case Block::End: return nullptr;
            default: throw std::runtime_error("Unexpected block type");
        }
    }
}

int GifDecoder::ReadByte() {
    if (pointer_ >= input_.size()) throw std::out_of_range("The file is cut off");
    return static_cast<std::uint8_t>(input_[pointer_++]);
}

int GifDecoder::ReadUInt16() {
    // The low byte is read in a statement of its own, because the operands of | have no fixed
    // order. Bytes 0x40, 0x01 give 64 + 256 = 320.
    const int low = ReadByte();
    return low | ReadByte() << 8;
}

void GifDecoder::ReadHeader() {
    // The signature takes 6 bytes, the two sizes 4, the flags 1 and the two skipped fields 2.
    if (input_.size() < 13) throw std::runtime_error("Invalid data");
    if (!input_.starts_with("GIF87a") && !input_.starts_with("GIF89a"))
        throw std::runtime_error("Unsupported GIF version");
    pointer_ = 6;
    gifImage_.width = ReadUInt16();
    gifImage_.height = ReadUInt16();
    const int flags = ReadByte();
    pointer_ += 2;  // the background colour and the aspect ratio
    if (flags & ImageFlag::ColorTable) ReadColorTable(globalColorTable_, flags);
}

void GifDecoder::ReadColorTable(ColorTable& table, int flags) {
    const auto channel = [this] { return static_cast<std::uint8_t>(ReadByte()); };
    // The three size bits give 2 to 256 entries, so the table cannot overflow. Braces evaluate
    // from left to right, which keeps the channels in file order.
    for (int i = 0; i < 2 << (flags & ImageFlag::TableSizeMask); ++i) table[i] = {channel(), channel(), channel(), 255};
}

// A length may lead past the end of the input. The ReadByte that follows then throws, so the jump
// needs no check.
void GifDecoder::SkipBlocks() {
    while (const int length = ReadByte()) pointer_ += length;
}

// The disposal takes effect before the image that it belongs to.
void GifDecoder::ReadControlBlock() {
    ReadByte();  // the block's size
    const int flags = ReadByte();
    // The file counts in hundredths of a second: 7 becomes 70 milliseconds.
    gifImage_.delayInMilliseconds = ReadUInt16() * 10;
    const int index = ReadByte();
    transparentIndex_ = flags & ControlFlags::HasTransparency ? index : -1;
    ReadByte();  // its terminator

    switch (flags & ControlFlags::DisposalMask) {
        case Disposal::RestoreBackground: output_ = std::make_shared<Canvas>(); break;
        case Disposal::ReturnToPrevious:
            // Copying a Canvas copies just its pointer to the pixels. CanvasToDrawOn makes
            // separate pixels when the next image is drawn.
            output_ = std::make_shared<Canvas>(previousImage_ ? *previousImage_ : Canvas());
            break;
        // Both names now mean one canvas, so drawing shows in both until a later disposal gives
        // output_ a new one.
        default: previousImage_ = output_;
    }
}

bool GifDecoder::ReadImageBlock() {
    // The braces fix the order of the four reads: left, top, width, height.
    Pen::Area area{ReadUInt16(), ReadUInt16(), ReadUInt16(), ReadUInt16()};
    const int flags = ReadByte();
    area.isInterlaced = flags & ImageFlag::Interlaced;
    const bool hasOwnColors = flags & ImageFlag::ColorTable;
    if (hasOwnColors) ReadColorTable(localColorTable_, flags);
    if (area.width == 0 || area.height == 0) {
        // The image data must be stepped over even when nothing is drawn, or its bytes would be
        // taken for the next block.
        ReadByte();  // the minimum code size
        SkipBlocks();
        return false;
    }
    Pen pen(*this, hasOwnColors ? localColorTable_ : globalColorTable_, area);
    DecompressLzw(pen);
    // The frame shares the canvas's pixels, so handing it out costs no copy.
    gifImage_.rawImage = output_->pixels;
    return true;
}

std::vector<Pixel>& GifDecoder::CanvasToDrawOn() {
    if (gifImage_.width == 0 || gifImage_.height == 0) throw std::runtime_error("Invalid data");
    RequireBearable(gifImage_.width, gifImage_.height);
    // The decoder gives up its own share first. Otherwise the count below would exceed one after
    // each frame and force a copy of the whole canvas.
    gifImage_.rawImage = nullptr;
    if (!output_) previousImage_ = output_ = std::make_shared<Canvas>();

    auto& pixels = output_->pixels;
    if (!pixels)
        pixels = std::make_shared<std::vector<Pixel>>(static_cast<std::size_t>(gifImage_.width) * gifImage_.height);
    // Another holder is left, such as the previous canvas or a caller's copy of the frame. It
    // keeps the old pixels and drawing goes to new ones.
    if (pixels.use_count() > 1) pixels = std::make_shared<std::vector<Pixel>>(*pixels);
    return *pixels;
}

void GifDecoder::DecompressLzw(Pen& pen) {
    // The cap at 11 keeps the first code size, which is one bit more, within 12 bits.
    const int minimumCodeSize = std::min(ReadByte(), kLongestCode - 1);
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    int codeSize = minimumCodeSize + 1;
    int previous = NoCode;

    // The string of a code runs up to the start of the next one's.
    codes_.resize(endCode + 1);
    indices_.resize(endCode + 2);
    // Each code starts as a string of one index, its own number. With a minimum size of 2, the
    // clear code is 4, the end code is 5 and the first free code is 6.
    std::iota(codes_.begin(), codes_.end(), 0);
    std::iota(indices_.begin(), indices_.end(), 0);
    const auto codeCount = [&] { return static_cast<int>(indices_.size()) - 1; };
    const auto writeString = [&](int code) {
        return std::all_of(codes_.data() + indices_[code], codes_.data() + indices_[code + 1],
                           [&](int index) { return pen.Write(index); });
    };

    // Codes run on across sub-blocks, lowest bit first. There is none after the terminator.
    std::uint32_t bits = 0;
    int bitCount = 0;
    int leftInBlock = 0;
    const auto readCode = [&] {
        for (; bitCount < codeSize; bitCount += 8, --leftInBlock) {
            if (leftInBlock == 0 && (leftInBlock = ReadByte()) == 0) return NoCode;
            bits |= ReadByte() << bitCount;
        }
        bitCount -= codeSize;
        // With 3-bit codes, byte 0x8C (10 001 100) gives 4, then 1, and its two top bits wait for
        // the next byte.
        return static_cast<int>(std::exchange(bits, bits >> codeSize) & ((1 << codeSize) - 1));
    };

    for (int code = readCode(); code != endCode; code = readCode()) {
        // The terminator has already been read here, so skipping sub-blocks as below would eat
        // into the next block.
        if (code == NoCode) return;
        if (code == clearCode) {
            // The entries up to the end code never change, so cutting the table back restores its
            // first state.
            codes_.resize(endCode + 1);
            indices_.resize(endCode + 2);
            codeSize = minimumCodeSize + 1;
            previous = NoCode;
            continue;
        }
        const bool isKnown = code < codeCount();
        // Without a previous string, a code beyond the table has nothing to be built from and is
        // passed over.
        if (!isKnown && previous == NoCode) continue;

        // A code beyond the table stands for the previous string plus that string's first index.
        // After a clear and code 1, code 6 writes 1 1, which is then stored as code 6.
        const std::uint16_t first = codes_[indices_[isKnown ? code : previous]];
        if (!(isKnown ? writeString(code) : writeString(previous) && pen.Write(first))) break;
        if (previous != NoCode && codeCount() < 1 << kLongestCode) {
            // Positions are used rather than iterators, since push_back may move the storage.
            for (std::size_t i = indices_[previous]; i < indices_[previous + 1]; ++i) codes_.push_back(codes_[i]);
            codes_.push_back(first);
            indices_.push_back(codes_.size());
        }
        // With a minimum size of 2, codes are 3 bits wide until the table holds 8 entries, then 4
        // bits.
        if (codeCount() >= 1 << codeSize && codeSize < kLongestCode) ++codeSize;
        // A code beyond the table stood for the string that has just been added.
        previous = std::min(code, codeCount() - 1);
    }
    // After an end code or a full canvas, the rest of this sub-block and those behind it are
    // skipped, which leaves the position at the next block.
    pointer_ += leftInBlock;
    SkipBlocks();
}

engine::Bitmap DecodeStillPicture(const std::string& bytes) {
    if (bytes.starts_with("GIF")) {
        GifDecoder decoder(bytes);
        if (const GifImage* first = decoder.NextImage()) return first->ToBitmap();
        throw std::runtime_error("The GIF has no image");
    }
    if (bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12) {
        // The signature takes 8 bytes and the chunk's length and name 4 each, so the width is at
        // 16 and the height at 20. Both are checked before the decoder may allocate anything for
        // them.
        RequireBearable(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    } else if (bytes.starts_with("\xFF\xD8")) {
        RequireBearableJpeg(bytes);
    } else {
        throw std::runtime_error("Not a PNG, JPEG or GIF");
    }
    return engine::Bitmap::Decode(bytes);
}

}  // namespace Velmora::CrossPromo::Codecs
