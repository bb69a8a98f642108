/*
 * Turns sprite names into shared sources that know a picture's size and can rasterise it later.
 * Sprite::Find splits off a given name and asks the library, which follows an alias, returns a
 * source it already holds or opens a new one by the form of the name. Opening reads sizes and
 * borders, while the atlas pixels are made when a painter calls rasterise. Sources stay in the
 * library's map, so sprites loaded from the same picture share one source and one atlas id.
 */
#include "engine/draw/Sprite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/draw/SpriteSource.h"
#include "engine/os/Paths.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using SharedSource = std::shared_ptr<const SpriteSource>;

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::string_view kFlagPrefix = "flag:";
// Both the natural size of an emoji sprite and the largest it is rasterised at.
constexpr int kEmojiPixels = 128;
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";
// The flags sit in a transparent margin.
constexpr glm::ivec2 kFlagTopLeft{22, 22};
// With the margin on both sides, 22 + 276 + 22 is 320 and 22 + 196 + 22 is 240, the size in the
// folder's name.
constexpr glm::ivec2 kFlagPixels{276, 196};

fs::path SpriteFolder() {
    return Paths::Assets() / "sprites";
}

std::optional<SpriteSource> OpenEmoji(std::string_view text) {
    const auto glyphs = Fonts::Shape(FontId::Emoji, ToCodePoints(text));
    // The text must come to exactly one glyph, though several code points may join into it. Glyph
    // 0 is what a font gives for a character it lacks.
    if (glyphs.size() != 1 || glyphs[0].index == 0) return std::nullopt;
    return SpriteSource{.size = Vec2(kEmojiPixels),
                        .largestPixels = glm::ivec2(kEmojiPixels),
                        .rasterise = [index = glyphs[0].index](glm::ivec2 pixels) {
                            return Fonts::RenderEmoji(index).Resized(pixels);
                        }};
}

std::optional<SpriteSource> OpenFlag(std::string code) {
    // A missing folder is a fault of the installation and throws, even through Sprite::Find,
    // whereas an unknown code just finds nothing.
    if (!fs::exists(kFlagFolder)) {
        throw std::runtime_error("The flags are missing: install the package iso-flags-png-320x240");
    }
    // The unsigned parameter matters: std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const fs::path file = fs::path(kFlagFolder) / (code + ".png");
    if (!fs::exists(file)) return std::nullopt;
    return SpriteSource{
        .size = Vec2(kFlagPixels), .largestPixels = kFlagPixels, .rasterise = [file](glm::ivec2 pixels) {
            return Bitmap::Load(file).Cropped(kFlagTopLeft, kFlagPixels).Resized(pixels);
        }};
}

// Four values go left, top, right, bottom; a single one serves all sides. A missing attribute
// arrives as an empty text and means no borders.
Insets ReadBorders(const char* text, const fs::path& file) {
    std::istringstream stream(text);
    const std::vector<float> values{std::istream_iterator<float>(stream), {}};
    if (values.size() == 1) return {values[0], values[0], values[0], values[0]};
    if (values.size() == 4) return {values[0], values[1], values[2], values[3]};
    if (*text) throw BitmapError(file.string() + ": data-slice takes one number or four");
    return {};
}

// The viewBox supplies whichever of width and height is absent: "0 0 48 24" alone gives 48 by 24.
// With neither, the size stays zero and OpenSvg rejects it.
Vec2 ReadSvgSize(const pugi::xml_node& root) {
    Vec2 corner{0, 0}, size{0, 0};
    std::istringstream(root.attribute("viewBox").value()) >> corner.x >> corner.y >> size.x >> size.y;
    return {root.attribute("width").as_float(size.x), root.attribute("height").as_float(size.y)};
}

SpriteSource OpenSvg(const fs::path& file) {
    std::ifstream stream(file);
    const std::string svg(std::istreambuf_iterator<char>(stream), {});
    pugi::xml_document document;
    const bool parsed = document.load_string(svg.c_str());
    const Vec2 size = ReadSvgSize(document.child("svg"));
    if (!parsed || size.x <= 0 || size.y <= 0) throw BitmapError(file.string() + ": not an SVG picture with a size");
    // The rasteriser keeps a copy of the text, so later sizes do not read the file again.
    return {.size = size,
            .borders = ReadBorders(document.child("svg").attribute("data-slice").value(), file),
            .rasterise = [svg, size](glm::ivec2 pixels) {
                // The rasteriser keeps proportions, so the picture is made large enough both ways and then squeezed.
                const Vec2 scale = Vec2(pixels) / size;
                // The side that needs the larger scale is fixed and the other, passed as 0,
                // follows. For a 100 by 50 picture wanted at 100 by 100, the scales are 1 and 2,
                // so it is drawn 200 by 100 and then squeezed.
                const Bitmap picture =
                    Bitmap::FromSvg(svg, scale.x > scale.y ? glm::ivec2(pixels.x, 0) : glm::ivec2(0, pixels.y));
                return picture.Size() == pixels ? picture : picture.Resized(pixels);
            }};
}

// The pixels are read again when they are needed, which is rare, so as not to keep them twice.
SpriteSource OpenPicture(const fs::path& file) {
    const glm::ivec2 size = Bitmap::Load(file).Size();
    return {.size = Vec2(size), .largestPixels = size, .rasterise = [file](glm::ivec2 pixels) {
                return Bitmap::Load(file).Resized(pixels);
            }};
}

std::optional<SpriteSource> Open(std::string_view name) {
    // Emoji come first because their text is not a path, so the checks below do not concern them.
    if (name.starts_with(kEmojiPrefix)) return OpenEmoji(name.substr(kEmojiPrefix.size()));
    // The name is joined to the sprite folder, where a leading slash would replace that folder and
    // ".." would climb out of it.
    if (name.starts_with('/') || name.find("..") != name.npos) return std::nullopt;
    if (name.starts_with(kFlagPrefix)) {
        return name.find('/') == name.npos ? OpenFlag(std::string(name.substr(kFlagPrefix.size()))) : std::nullopt;
    }
    const std::string stem = SpriteFolder() / name;
    // An SVG wins over a PNG of the same name, and a PNG over a JPG.
    if (fs::exists(stem + ".svg")) return OpenSvg(stem + ".svg");
    for (const char* extension : {".png", ".jpg"}) {
        if (fs::exists(stem + extension)) return OpenPicture(stem + extension);
    }
    return std::nullopt;
}

struct Library {
    Library() {
        // With an error code, a missing folder yields no files instead of an exception, and the
        // library starts without aliases.
        std::error_code absent;
        for (const fs::path& file : fs::directory_iterator(SpriteFolder(), absent)) {
            if (file.extension() == ".xml") ReadAliases(file);
        }
    }

    void ReadAliases(const fs::path& file) {
        pugi::xml_document document;
        if (const auto result = document.load_file(file.c_str()); !result) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), result.description()));
        }
        for (const pugi::xml_node& alias : document.document_element().children("Sprite")) {
            const char* name = alias.attribute("name").value();
            // The names of all alias files share one map, so a repeat in another file is refused
            // as well.
            if (!aliases.emplace(name, alias.attribute("source").value()).second) {
                throw std::runtime_error(fmt::format("{}: the sprite \"{}\" is declared twice", file.string(), name));
            }
        }
    }

    SharedSource Get(std::string_view name) {
        // An alias is followed once: its source is then opened as a plain name, not looked up as
        // another alias.
        if (const auto alias = aliases.find(name); alias != aliases.end()) name = alias->second;
        if (const auto known = sources.find(name); known != sources.end()) return known->second;
        std::optional<SpriteSource> opened = Open(name);
        // A failure is not remembered, so the next request looks on the disk again.
        if (!opened) return nullptr;
        // The count before insertion is unique, because no source is ever removed. Painters use it
        // in their atlas keys, so dropping entries here would let two pictures share a key.
        opened->id = std::uint32_t(sources.size());
        return sources[std::string(name)] = std::make_shared<SpriteSource>(std::move(*opened));
    }

    std::map<std::string, std::string, std::less<>> aliases;
    std::map<std::string, SharedSource, std::less<>> sources;
};

Static<Library> library;

}  // namespace

Sprite::Sprite(std::shared_ptr<const SpriteSource> source, std::string name)
    : source_(std::move(source)), name_(std::move(name)) {}

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite = Find(name);
    // "Water=" throws too: the part after the sign is empty, but the whole name is not.
    if (!sprite && !name.empty()) throw std::runtime_error(fmt::format("unknown sprite \"{}\"", name));
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    if (const std::size_t equals = name.find('='); equals != name.npos) {
        // The first sign splits the name, and the outermost name wins: "a=b=c" shows c under the
        // name "a".
        return Find(name.substr(equals + 1)).Named(std::string(name.substr(0, equals)));
    }
    auto source = name.empty() ? nullptr : library->Get(name);
    if (!source) return {};
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    return {std::move(source), std::string(name.substr(name.rfind('/') + 1))};
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return {};
    // The id stays 0, as for the library's first source. They do not clash, because PaintSprite
    // draws textures without an atlas key.
    return {std::make_shared<SpriteSource>(SpriteSource{.texture = std::move(texture)}), std::move(name)};
}

Sprite Sprite::Named(std::string name) const {
    return source_ ? Sprite(source_, std::move(name)) : Sprite();
}

Vec2 Sprite::Size() const {
    if (!source_) return {0, 0};
    // Asked of the texture on each call, not stored in the source.
    return source_->texture ? Vec2(source_->texture->Size()) : source_->size;
}

Insets Sprite::Borders() const {
    return source_ ? source_->borders : Insets{};
}

}  // namespace engine
