#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {

const Bitmap& Texture::GetBitmap() const {
    if (load_) bitmap_ = std::exchange(load_, nullptr)();
    return bitmap_;
}

void Texture::SetBitmap(Bitmap bitmap) {
    if (bitmap.Size() != Size()) handle_.Release();
    bitmap_ = std::move(bitmap);
    changedFrom_ = 0;
    changedTo_ = Height();
}

void Texture::Write(glm::ivec2 topLeft, const Bitmap& part) {
    if (part.IsEmpty()) return;
    if (topLeft.x + part.Width() > Width()) throw std::out_of_range("the part does not fit the texture");
    for (int y = 0; y < part.Height(); ++y) {
        std::copy_n(&part.At(0, y), part.Width(), &bitmap_.At(topLeft.x, topLeft.y + y));
    }
    changedFrom_ = changedFrom_ < changedTo_ ? std::min(changedFrom_, topLeft.y) : topLeft.y;
    changedTo_ = std::max(changedTo_, topLeft.y + part.Height());
}

void Texture::Bind(int unit) const {
    const bool isNew = handle_.Create();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
    if (isNew) Allocate();
    if (changedFrom_ < changedTo_ && !bitmap_.IsEmpty()) UploadChangedRows();
}

void Texture::Allocate() const {
    const GLint filter = options_.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    changedFrom_ = 0;
    changedTo_ = Height();
}

void Texture::UploadChangedRows() const {
    const int rows = changedTo_ - changedFrom_;
    std::span<const Pixel> pixels(&bitmap_.At(0, changedFrom_), static_cast<std::size_t>(rows) * Width());
    std::vector<Pixel> multiplied;
    if (options_.premultiply) {
        multiplied.assign(pixels.begin(), pixels.end());
        for (Pixel& pixel : multiplied) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
        }
        pixels = multiplied;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedFrom_, Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    changedFrom_ = changedTo_ = 0;
}

}  // namespace engine
