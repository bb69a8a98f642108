/*
 * Keeps a picture as a bitmap in memory and as a texture on the graphics card, and brings the card
 * up to date on binding. SetBitmap and Write change only the bitmap and note the changed rows,
 * from changedFrom_ up to but not including changedTo_. Bind creates the texture if there is none,
 * which marks the full height as changed, and uploads those rows. With a load function the bitmap
 * can be dropped and loaded again.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Layout {
    GLint inside;
    GLenum format;
};

Layout LayoutOf(Texture::Channels channels) {
    switch (channels) {
        case Texture::Channels::RedAndAlpha: return {GL_RG8, GL_RG};
        case Texture::Channels::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA};
}

// Straight from the bitmap when every channel is kept as it is.
std::span<const std::uint8_t> Packed(std::span<const Pixel> pixels, const Texture::Options& options,
                                     std::vector<std::uint8_t>& buffer) {
    if (options.channels == Texture::Channels::Rgba && !options.premultiply) {
        return {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()};
    }
    const bool isPair = options.channels == Texture::Channels::RedAndAlpha;
    // The returned span points into this buffer, so the caller has to keep it until the upload is
    // done.
    buffer.resize(pixels.size() * (isPair ? 2 : 4));
    std::uint8_t* out = buffer.data();
    for (Pixel pixel : pixels) {
        if (options.premultiply) {
            // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.6 and becomes 51. The loop
            // works on a copy of the pixel, so the bitmap keeps its colours.
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
        }
        *out++ = pixel.r;
        if (!isPair) {
            *out++ = pixel.g;
            *out++ = pixel.b;
        }
        *out++ = pixel.a;
    }
    return buffer;
}

}  // namespace

const Bitmap& Texture::GetBitmap() const {
    if (load_ && bitmap_.IsEmpty()) {
        bitmap_ = load_();
        size_ = bitmap_.Size();
    }
    return bitmap_;
}

void Texture::SetBitmap(Bitmap bitmap) {
    // Storage on the card has a fixed size, so another size needs a new texture. The comparison
    // has to come before size_ changes.
    if (bitmap.Size() != Size()) handle_.Release();
    load_ = nullptr;
    bitmap_ = std::move(bitmap);
    size_ = bitmap_.Size();
    changedFrom_ = 0;
    changedTo_ = Height();
}

void Texture::Write(glm::ivec2 topLeft, const Bitmap& part) {
    if (part.IsEmpty()) return;
    // Loads the picture while load_ is still there, so that the part is laid over it.
    GetBitmap();
    load_ = nullptr;  // the changes could not be loaded again
    if (topLeft.x + part.Width() > Width()) throw std::out_of_range("the part does not fit the texture");
    for (int y = 0; y < part.Height(); ++y) {
        std::copy_n(&part.At(0, y), part.Width(), &bitmap_.At(topLeft.x, topLeft.y + y));
    }
    // An empty range is 0 to 0, and its 0 must not enter the minimum. Writing rows 10 to 13 gives
    // 10 to 14; adding 20 to 24 gives 10 to 25, with the rows between sent along.
    changedFrom_ = changedFrom_ < changedTo_ ? std::min(changedFrom_, topLeft.y) : topLeft.y;
    changedTo_ = std::max(changedTo_, topLeft.y + part.Height());
}

void Texture::Bind(int unit) const {
    const bool isNew = handle_.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
    // Has to follow the binding, as it sets up whichever texture is bound.
    if (isNew) Allocate();
    // The range is tested first, so a bitmap that was dropped is not loaded again for nothing.
    if (changedFrom_ < changedTo_ && !GetBitmap().IsEmpty()) UploadChangedRows();
    if (load_ || !options_.keepsBitmap) bitmap_ = {};
}

void Texture::Release() const {
    // Without a load function the picture could not be brought back, so it stays.
    if (!load_) return;
    handle_.Release();
    bitmap_ = {};
}

void Texture::Allocate() const {
    const GLint filter = options_.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options_.channels == Channels::RedAndAlpha) {
        // The two stored channels are red and green, so shaders are made to read alpha from green,
        // and green as 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ZERO);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_GREEN);
    }
    const Layout layout = LayoutOf(options_.channels);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.inside, Width(), Height(), 0, layout.format, GL_UNSIGNED_BYTE, nullptr);
    // The storage has no contents yet, so the whole height is due for upload.
    changedFrom_ = 0;
    changedTo_ = Height();
}

void Texture::UploadChangedRows() const {
    const int rows = changedTo_ - changedFrom_;
    const std::span<const Pixel> pixels(&bitmap_.At(0, changedFrom_), static_cast<std::size_t>(rows) * Width());
    std::vector<std::uint8_t> buffer;
    // Rows of two bytes a pixel need not start on a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedFrom_, Width(), rows, LayoutOf(options_.channels).format,
                    GL_UNSIGNED_BYTE, Packed(pixels, options_, buffer).data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The smaller levels do not follow the full-size one by themselves.
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    changedFrom_ = changedTo_ = 0;
}

}  // namespace engine
