#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace engine {

// A bitmap that can be drawn. It reaches the graphics card when it is first bound; v = 0 is its top row.
// A texture that loads its own bitmap lets go of it once the card has it, and loads it again if it is ever needed.
class Texture : public Object {
public:
    // What the card keeps of each pixel. A reveal mask needs only its red and alpha, and reads back as (r, 0, 0, a).
    enum class Channels { Rgba, RedAndAlpha };

    struct Options {
        bool smooth = true;
        bool mipmaps = false;
        bool repeat = false;
        bool premultiply = false;  // the card gets colours multiplied by alpha, which filter without dark fringes
        Channels channels = Channels::Rgba;
        // False for a texture that is made afresh when the context is lost: its bitmap goes once the card has it.
        bool keepsBitmap = true;
    };

    Texture() = default;
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)), size_(bitmap_.Size()) {}
    Texture(Bitmap bitmap, Options options) : bitmap_(std::move(bitmap)), size_(bitmap_.Size()), options_(options) {}
    // Makes its bitmap only when that is first needed, so that a picture which is never drawn is never decoded.
    Texture(std::function<Bitmap()> load, Options options) : load_(std::move(load)), options_(options) {}

    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    glm::ivec2 Size() const { return size_ ? *size_ : GetBitmap().Size(); }
    // One that loads its own bitmap loads it again for this; one that does not keep it is empty once the card has it.
    const Bitmap& GetBitmap() const;
    const Options& GetOptions() const { return options_; }

    void SetBitmap(Bitmap bitmap);
    void Write(glm::ivec2 topLeft, const Bitmap& part);  // only the changed rows are sent again

    void Bind(int unit = 0) const;
    // Gives back the card's copy of a texture that loads its own bitmap. It is loaded again when it is next bound.
    void Release() const;

private:
    void Allocate() const;
    void UploadChangedRows() const;

    std::function<Bitmap()> load_;
    mutable Bitmap bitmap_;
    mutable std::optional<glm::ivec2> size_;  // known once there is a bitmap
    Options options_;
    mutable gl::Handle handle_{gl::Kind::Texture};
    mutable int changedFrom_ = 0, changedTo_ = 0;
};

}  // namespace engine
