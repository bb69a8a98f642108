#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct SpriteSource;
class Texture;

// A distance from each side of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

// A named picture for the interface. It is a cheap value, and a default one is empty and draws nothing.
//
//     "ui/card"           assets/sprites/ui/card.svg or .png
//     "emoji:💧"          a glyph of the emoji font
//     "flag:fr"           a country's flag, by its two-letter code
//     "Water=emoji:💧"    any of these under another Name()
//     "Water"             an alias: <Sprite name="Water" source="emoji:💧"/> in any assets/sprites/*.xml
//
// An SVG declares the borders that do not stretch on its root: data-slice="24" or data-slice="left top right bottom".
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}

    // Throws std::runtime_error when there is no such picture. An empty name gives the empty sprite.
    static Sprite Load(std::string_view name);
    // The empty sprite when there is no such picture.
    static Sprite Find(std::string_view name);
    // Shows whatever the texture holds at the time it is drawn.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name = {});

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The alias, or else the last part of the path ("card"), or else the text it was loaded by ("emoji:💧").
    const std::string& Name() const { return name_; }
    Sprite Named(std::string name) const;

    // The natural size, in canvas units.
    Vec2 Size() const;
    Insets Borders() const;
    const SpriteSource* Source() const { return source_.get(); }

private:
    Sprite(std::shared_ptr<const SpriteSource> source, std::string name);

    std::shared_ptr<const SpriteSource> source_;
    std::string name_;
};

}  // namespace engine
