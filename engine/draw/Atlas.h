#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace engine {

class Texture;

// A cache of rasterised glyphs, sprites and corners in one texture. When it is full it starts afresh, larger if need
// be.
class Atlas {
public:
    enum class Content { Glyph, Emoji, Sprite, Corner };

    struct Key {
        Content content;
        std::array<int, 5> values;

        bool operator==(const Key&) const = default;
    };

    struct Region {
        glm::vec2 topLeft{0, 0};
        glm::vec2 size{0, 0};
        glm::vec2 bearing{0, 0};                 // for glyphs
        std::shared_ptr<const Texture> texture;  // only for a picture that is too large to share the atlas
        int lastUsed = 0;
    };

    // What surrounds a picture, and so blends into its edge when it is magnified.
    enum class Margin { Transparent, Repeated };

    // The callback must draw everything that still refers to the old contents.
    explicit Atlas(std::function<void()> beforeClear) : beforeClear_(std::move(beforeClear)) {}

    void BeginFrame();
    // A region is valid until the next Add().
    const Region* Find(const Key& key);
    const Region& Add(const Key& key, Bitmap picture, Margin margin, glm::vec2 bearing = {0, 0});

    glm::ivec2 Size() const { return glm::ivec2(side_); }
    void Bind() const;

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    void Clear();
    void MakeRoom();
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::function<void()> beforeClear_;
    std::unordered_map<Key, Region, KeyHash> regions_;
    std::vector<Shelf> shelves_;
    gl::Handle handle_{gl::Kind::Texture};
    int side_ = 1024;
    int frame_ = 0;
    int clearedAt_ = 0;
};

}  // namespace engine
