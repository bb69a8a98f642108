#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace engine {

// A bitmap that can be drawn. It reaches the graphics card when it is first bound; v = 0 is its top row.
class Texture : public Object {
public:
    struct Options {
        bool smooth = true;
        bool mipmaps = false;
        bool repeat = false;
        bool premultiply = false;  // the card gets colours multiplied by alpha, which filter without dark fringes
    };

    Texture() = default;
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
    Texture(Bitmap bitmap, Options options) : bitmap_(std::move(bitmap)), options_(options) {}
    // Makes its bitmap only when that is first needed, so that a picture which is never drawn is never decoded.
    Texture(std::function<Bitmap()> load, Options options) : load_(std::move(load)), options_(options) {}

    int Width() const { return GetBitmap().Width(); }
    int Height() const { return GetBitmap().Height(); }
    glm::ivec2 Size() const { return GetBitmap().Size(); }
    const Bitmap& GetBitmap() const;
    const Options& GetOptions() const { return options_; }

    void SetBitmap(Bitmap bitmap);
    void Write(glm::ivec2 topLeft, const Bitmap& part);  // only the changed rows are sent again

    void Bind(int unit = 0) const;

private:
    void Allocate() const;
    void UploadChangedRows() const;

    mutable std::function<Bitmap()> load_;
    mutable Bitmap bitmap_;
    Options options_;
    mutable gl::Handle handle_{gl::Kind::Texture};
    mutable int changedFrom_ = 0, changedTo_ = 0;
};

}  // namespace engine
