/*
 * Packs small pictures into one shared texture, in horizontal shelves, and remembers where each
 * key went. BeginFrame() comes first, as it creates the texture; after that a caller tries Find()
 * and calls Add() on a miss. When Allocate() finds no place, MakeRoom() lets the owner draw what
 * is pending, then wipes everything, so regions found earlier no longer hold. The frame counter
 * dates both the regions and the last wipe.
 */
#include "engine/draw/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kLargestShared = 384;
constexpr int kUsualSide = 2048;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;
// In frames.
constexpr int kRecently = 60;

// Adds one pixel on all four sides, so a picture 3 wide gives rows of 5. The picture must not be
// empty, or the clamp would have an upper bound below 0. Adding 127 before dividing rounds to
// nearest.
std::vector<Pixel> PremultipliedWithMargin(const Bitmap& picture, Atlas::Margin margin) {
    std::vector<Pixel> pixels;
    pixels.reserve(std::size_t(picture.Width() + 2) * (picture.Height() + 2));
    for (int y = -1; y <= picture.Height(); ++y) {
        for (int x = -1; x <= picture.Width(); ++x) {
            const int insideX = std::clamp(x, 0, picture.Width() - 1), insideY = std::clamp(y, 0, picture.Height() - 1);
            const bool isBlank = margin == Atlas::Margin::Transparent && (x != insideX || y != insideY);
            const Pixel pixel = isBlank ? Pixel{} : picture.At(insideX, insideY);
            const auto times = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
            pixels.push_back({times(pixel.r), times(pixel.g), times(pixel.b), pixel.a});
        }
    }
    return pixels;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    auto hash = std::size_t(key.content);
    for (int value : key.values) hash = hash * 1000003 + std::size_t(value);
    return hash;
}

void Atlas::BeginFrame() {
    if (handle_.Create()) Clear();
    if (++frame_ % kRecently != 0) return;
    // Only pictures with a texture of their own are dropped, after more than 600 unused frames.
    // Space on a shelf cannot be given back singly; it returns only in Clear().
    std::erase_if(regions_, [this](const auto& entry) {
        return entry.second.texture && frame_ - entry.second.lastUsed > 10 * kRecently;
    });
}

const Atlas::Region* Atlas::Find(const Key& key) {
    const auto found = regions_.find(key);
    if (found == regions_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second;
}

const Atlas::Region& Atlas::Add(const Key& key, Bitmap picture, Margin margin, glm::vec2 bearing) {
    // The size is read here because the picture may be moved from below. An empty picture gets no
    // place but is still stored, so the next Find() succeeds.
    Region region{.size = picture.Size(), .bearing = bearing, .lastUsed = frame_};
    if (std::max(picture.Width(), picture.Height()) > kLargestShared) {
        region.texture =
            std::make_shared<Texture>(std::move(picture), Texture::Options{.premultiply = true, .keepsBitmap = false});
    } else if (!picture.IsEmpty()) {
        const glm::ivec2 size = picture.Size() + 2;
        // One MakeRoom() is enough: the tallest padded picture, 386, takes a shelf of 416, which
        // fits an emptied atlas even at its smallest side, 1024.
        std::optional<glm::ivec2> place;
        while (!(place = Allocate(size))) MakeRoom();
        Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        PremultipliedWithMargin(picture, margin).data());
        // Skips the margin, so the region covers the picture alone.
        region.topLeft = *place + 1;
    }
    // Stored only now, since MakeRoom() would have wiped it from the map.
    return regions_[key] = std::move(region);
}

void Atlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
}

void Atlas::Clear() {
    regions_.clear();
    shelves_.clear();
    clearedAt_ = frame_;
    Bind();
    // There are no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side_, side_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Atlas::MakeRoom() {
    // The callback must run while the old pixels are still in the texture. The side goes from 1024
    // to 2048 the first time, and to 4096 only if the atlas fills within 60 frames of the last
    // wipe.
    beforeClear_();
    // Filling up again at once means that what is on screen does not fit.
    if (side_ < kUsualSide || (frame_ - clearedAt_ < kRecently && side_ < kLargestSide)) side_ *= 2;
    Clear();
}

std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    // Rounding heights lets similar pictures share a shelf: 20 becomes 24 in steps of 8, and 70
    // becomes 96 in steps of 32.
    const int step = size.y > 64 ? 4 * kShelfStep : kShelfStep;
    const int height = (size.y + step - 1) / step * step;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.height == height && s.used + size.x <= side_; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > side_) return std::nullopt;
        // Inserted at the end, so the last shelf is also the one with the highest top, which the
        // next new shelf builds on.
        shelf = shelves_.insert(shelf, {top, height, 0});
    }
    shelf->used += size.x;
    return glm::ivec2(shelf->used - size.x, shelf->top);
}

}  // namespace engine
