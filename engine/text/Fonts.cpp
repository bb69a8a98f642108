/*
 * Opens the typefaces on demand, shapes text into placed glyphs and renders glyphs to bitmaps. A
 * Face pairs a FreeType face for the outlines with a HarfBuzz font for shaping, both read from the
 * same file, so the indices that Shape returns fit RenderGlyph and RenderEmoji. They share one
 * Library, which also holds the language and a shaping buffer that is reused from call to call.
 */
#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Static.h"

namespace engine {
namespace {

// Carries the C release function as a template argument, so a Handle stores no function pointer.
// unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct Typeface {
    const char* usualPath;
    const char* postScriptName;
    const char* package;
};

// In the order of FontId.
constexpr std::array<Typeface, 4> kTypefaces{{
    {"/usr/share/fonts/opentype/inter/Inter-SemiBold.otf", "Inter-SemiBold", "fonts-inter"},
    {"/usr/share/fonts/opentype/inter/Inter-Bold.otf", "Inter-Bold", "fonts-inter"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "NotoSansCJKjp-Bold", "fonts-noto-cjk"},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "NotoColorEmoji", "fonts-noto-color-emoji"},
}};

// Fontconfig comes second because it can take seconds to build its cache.
std::string Locate(const Typeface& typeface) {
    if (std::filesystem::exists(typeface.usualPath)) return typeface.usualPath;
    const Handle<FcPattern, FcPatternDestroy> pattern(
        FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, typeface.postScriptName, nullptr));
    const Handle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        // An empty path makes FT_New_Face fail, and Open then names the package to install.
        return {};
    }
    // The text belongs to found, so it must be copied before found is released.
    return reinterpret_cast<const char*>(file);
}

struct Face {
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
};

struct Library {
    Library() {
        FT_Library handle = nullptr;
        if (FT_Init_FreeType(&handle)) throw std::runtime_error("FreeType could not start");
        freeType.reset(handle);
    }

    Face& Get(FontId font) {
        auto& face = faces[std::size_t(font)];
        // If Open throws, the slot stays empty and the next call tries again.
        if (!face) face = Open(kTypefaces[std::size_t(font)]);
        return *face;
    }

    Face Open(const Typeface& typeface) const {
        const std::string path = Locate(typeface);
        FT_Face outlines = nullptr;
        if (FT_New_Face(freeType.get(), path.c_str(), 0, &outlines)) {
            throw std::runtime_error(fmt::format("The font {} is missing: install the package {}",
                                                 typeface.postScriptName, typeface.package));
        }
        const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        // Index 0 matches FT_New_Face above, so both libraries number the glyphs alike, even in a
        // collection such as a .ttc file.
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        Face face;
        face.outlines.reset(outlines);
        // The font keeps its own reference to the tables, and they to the file, so the local
        // handles can go when this returns.
        face.shaper.reset(hb_font_create(tables.get()));
        face.unitsPerEm = float(hb_face_get_upem(tables.get()));
        return face;
    }

    // Must stay above faces: members are destroyed in reverse order, and FreeType has to outlive
    // the faces opened from it.
    Handle<FT_LibraryRec_, FT_Done_FreeType> freeType;
    std::array<std::optional<Face>, kTypefaces.size()> faces;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::string language = "zh";
};

Static<Library> library;

FT_Pos ToFixed(float pixels) {
    // FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
    return std::lround(pixels * 64);
}

// Replaces the glyph with its outer border, grown by the given radius. If stroking fails, the
// caller keeps the glyph as it was.
void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker handle = nullptr;
    if (FT_Stroker_New(library->freeType.get(), &handle)) return;
    const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(handle);
    FT_Stroker_Set(handle, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, handle, false, true);
}

Pixel FromPremultipliedBgra(const unsigned char* bgra) {
    // Undoes the multiplication by alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 =
    // 127. Alpha 0 counts as 1 to avoid dividing by zero, and the result is capped at 255.
    const auto straight = [alpha = std::max<int>(bgra[3], 1)](int channel) {
        return std::uint8_t(std::min(255, channel * 255 / alpha));
    };
    return {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), bgra[3]};
}

Bitmap ToBitmap(const FT_Bitmap& source) {
    Bitmap result(int(source.width), int(source.rows));
    for (int y = 0; y < result.Height(); ++y) {
        // pitch is the distance between rows in bytes, which can be more than the pixels take up.
        const unsigned char* row = source.buffer + y * source.pitch;
        for (int x = 0; x < result.Width(); ++x) {
            // Other than BGRA, a bitmap is read as one byte of coverage per pixel, which becomes
            // the alpha of a white pixel.
            result.At(x, y) = source.pixel_mode == FT_PIXEL_MODE_BGRA ? FromPremultipliedBgra(row + 4 * x)
                                                                      : Pixel{255, 255, 255, row[x]};
        }
    }
    return result;
}

}  // namespace

void Fonts::OpenAll() {
    for (std::size_t font = 0; font < kTypefaces.size(); ++font) library->Get(FontId(font));
}

void Fonts::SetLanguage(std::string_view language) {
    // Takes effect from the next Shape call; glyphs already shaped stay as they are.
    library->language = language;
}

std::string_view Fonts::Language() {
    return library->language;
}

bool Fonts::Has(FontId font, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(library->Get(font).shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Fonts::Shape(FontId font, std::u32string_view run) {
    // Inter's contextual alternates would turn "2x5" and "->" into other signs.
    static constexpr hb_feature_t kNoAlternates{HB_TAG('c', 'a', 'l', 't'), 0, 0, unsigned(-1)};

    const Face& face = library->Get(font);
    hb_buffer_t* buffer = library->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Clusters count from the start of run, which is what makes them usable as
    // ShapedGlyph::character.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), int(run.size()), 0, -1);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(font == FontId::Cjk ? library->language.c_str() : "en", -1));
    // Fills in only what is still unset, here the script; the direction and language above stand.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper.get(), buffer, &kNoAlternates, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // There can be fewer glyphs than characters, since several may join into one.
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // A new HarfBuzz font works in the face's own units, so dividing by unitsPerEm gives
        // fractions of the text size: an advance of 1024 at 2048 units is 0.5.
        glyphs[i] = {infos[i].codepoint, int(infos[i].cluster), positions[i].x_advance / face.unitsPerEm,
                     glm::vec2(positions[i].x_offset, positions[i].y_offset) / face.unitsPerEm};
    }
    return glyphs;
}

GlyphBitmap Fonts::RenderGlyph(FontId font, std::uint32_t index, float pixelSize, float shift, float outline) {
    FT_Face face = library->Get(font).outlines.get();
    FT_Glyph glyph = nullptr;
    // The size is set on each call because the face is shared between sizes. At 72 dpi a point is
    // a pixel. A nonzero result from any step means failure and gives an empty bitmap.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    // Has to come before rendering, since the stroker works on outlines and not on pixels.
    if (outline > 0) Thicken(glyph, outline);
    FT_Vector origin{ToFixed(shift), 0};
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true);
    // On success the conversion has freed the outline and put a bitmap glyph in its place; on
    // failure the outline is still there. Taking ownership only now releases whichever one is
    // left.
    const Handle<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (failed) return {};
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    return {ToBitmap(rendered->bitmap), rendered->left, rendered->top};
}

Bitmap Fonts::RenderEmoji(std::uint32_t index) {
    FT_Face face = library->Get(FontId::Emoji).outlines.get();
    // Selects the first of the font's fixed bitmap sizes, and asks for colour so that the pixels
    // arrive as BGRA.
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR)) return {};
    // The glyph slot is overwritten by the next load, so the pixels are copied out.
    const Bitmap picture = ToBitmap(face->glyph->bitmap);
    const glm::ivec2 square(std::min(picture.Width(), picture.Height()));
    // Cuts equally from both ends of the longer side: a picture of 136 by 128 loses 4 columns on
    // the left and 4 on the right.
    return picture.Cropped((picture.Size() - square) / 2, square);
}

}  // namespace engine
