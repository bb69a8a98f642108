/*
 * Converts between encoded pictures and RGBA pixels with SDL_image, and crops, scales and flips
 * them in memory. Loading ends in FromSurface, which brings whatever SDL decoded into one pixel
 * format. Saving encodes into memory first and writes the file afterwards, so a picture that
 * cannot be encoded leaves an existing file untouched. Failures of SDL or of the file are thrown
 * as BitmapError, and the smart pointers release the SDL objects on that path too.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <glm/glm.hpp>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads straight from `bytes` without copying them, so they must outlive it.
Stream ReadFrom(std::string_view bytes) {
    if (bytes.empty()) throw BitmapError("the picture is empty");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Bitmap FromSurface(Surface decoded) {
    // A failed decode arrives here as null and is passed on as null, so one check covers both
    // decoding and conversion.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw BitmapError(std::string("cannot decode the picture: ") + SDL_GetError());
    if (rgba->w <= 0 || rgba->h <= 0) throw BitmapError("the picture has no size");
    Bitmap bitmap(rgba->w, rgba->h);
    // Copies row by row, because SDL may pad its rows: `pitch` can be larger than the width times
    // four bytes.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

// Negative sizes count as 0. The pixel count uses the corrected members, so width_ and height_
// must be declared before pixels_.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory opens like a file and fails only on reading, so it is tested
    // separately.
    if (!stream || std::filesystem::is_directory(file)) throw BitmapError("cannot read " + file.string());
    try {
        return Decode(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const BitmapError& error) {
        throw BitmapError(file.string() + ": " + error.what());
    }
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The 0 tells SDL_image not to close the stream. The temporary does that at the end of the
    // full expression, after the picture is read.
    return FromSurface({IMG_Load_RW(ReadFrom(bytes).get(), 0), SDL_FreeSurface});
}

Bitmap Bitmap::FromSvg(std::string_view svg, glm::ivec2 size) {
    return FromSurface({IMG_LoadSizedSVG_RW(ReadFrom(svg).get(), size.x, size.y), SDL_FreeSurface});
}

namespace {

std::string Encode(const Bitmap& bitmap, int (*save)(SDL_Surface*, SDL_RWops*)) {
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone. The const_cast
    // only satisfies SDL's signature, as saving just reads them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(),
                                           32, bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Even noise grows by well under a quarter when it is deflated.
    std::string bytes(bitmap.Pixels().size() * 5 + bitmap.Height() + 4096, '\0');
    // The stream cannot grow, so the buffer has to be large enough from the start: a picture of
    // 100 by 100 gets 50000 + 100 + 4096 = 54196 bytes. The unused rest is cut off below.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (bitmap.IsEmpty() || !surface || save(surface.get(), stream.get()) != 0) {
        throw BitmapError(std::string("cannot encode the picture: ") + SDL_GetError());
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushes before the test, since an error while writing out the buffer would otherwise go
    // unnoticed in the destructor.
    if (!(stream << bytes).flush()) throw BitmapError("cannot write " + file.string());
}

}  // namespace

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    WriteFile(file, EncodePng());
}

void Bitmap::SaveJpeg(const std::filesystem::path& file) const {
    constexpr int kQuality = 92;
    WriteFile(file, Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) {
                  return IMG_SaveJPG_RW(surface, stream, 0, kQuality);
              }));
}

Bitmap Bitmap::Cropped(glm::ivec2 topLeft, glm::ivec2 size) const {
    Bitmap part(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) part.At(x, y) = At(topLeft.x + x, topLeft.y + y);
    }
    return part;
}

Bitmap Bitmap::Resized(glm::ivec2 size) const {
    Bitmap resized(size.x, size.y);
    if (IsEmpty()) return resized;
    // Source pixels per target pixel: going from 3 to 2 columns gives 1.5, so the first target
    // column covers 0 to 1.5 and the second 1.5 to 3.
    const glm::vec2 step = glm::vec2(Size()) / glm::vec2(size);
    const auto average = [&](glm::vec2 from, glm::vec2 to) {
        glm::vec4 sum(0);
        for (int y = static_cast<int>(from.y); y < to.y && y < height_; ++y) {
            for (int x = static_cast<int>(from.x); x < to.x && x < width_; ++x) {
                // The part of this source pixel that lies inside the area. For 0 to 1.5, column 0
                // counts fully and column 1 by half.
                const glm::vec2 cover = glm::min(to, glm::vec2(x + 1, y + 1)) - glm::max(from, glm::vec2(x, y));
                const Pixel& pixel = At(x, y);
                // Colours are weighted by alpha as well as by area, so the hidden colour of
                // transparent pixels does not bleed into the result. The fourth component sums up
                // these weights.
                sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * (cover.x * cover.y * pixel.a);
            }
        }
        // A fully transparent area has no weight to divide by.
        if (sum.a <= 0) return Pixel{};
        // Colour is divided by the summed weights, but alpha by the area. An opaque red pixel
        // averaged with a transparent one keeps red at 255 and gets alpha 127.5, which the added
        // half turns into 128 when the fraction is cut off.
        const glm::u8vec4 mean(glm::min(glm::vec4(glm::vec3(sum) / sum.a, sum.a / (step.x * step.y)) + 0.5f, 255.f));
        return Pixel{mean.r, mean.g, mean.b, mean.a};
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            resized.At(x, y) = average(glm::vec2(x, y) * step, glm::vec2(x + 1, y + 1) * step);
    }
    return resized;
}

void Bitmap::FlipVertically() {
    // Stops at half the height, as going on would swap the rows back; an odd middle row stays in
    // place. Without any columns there is no pixel whose address could be taken.
    for (int y = 0; y < height_ / 2 && width_ > 0; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
    }
}

}  // namespace engine
