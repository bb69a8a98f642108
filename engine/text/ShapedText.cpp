/*
 * Turns a text into a row of glyphs, each marked as a space, a newline or a place to break, so
 * that layout can try many widths without shaping again. ShapedText::Of asks the cache first; on a
 * miss it feeds the spans from ParseRichText in order to one Shaper, which splits each span into
 * runs of one font and appends their glyphs.
 */
#include "engine/text/ShapedText.h"

#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr std::size_t kCacheLimit = 2048;

Static<std::unordered_map<std::string, std::shared_ptr<const ShapedText>>> cache;

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

// Chinese and Japanese break between any two characters. Korean has spaces, and breaks at them.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// `word` is the last character before any spaces.
bool MayBreakBetween(char32_t word, char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U"、。，．！？：；）」』】〉》〕…・ー々～％ぁぃぅぇぉっゃゅょァィゥェォッャュョ”’,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（「『【〈《〔“‘(+";
    // Spaces stay with the line before them, so a break comes after the last of them.
    if (IsSpace(after)) return false;
    if (IsSpace(before)) {
        // French sets a space inside « » and before these marks, and a dash or a percent sign after a space belongs
        // to the word before it. Nor does "14 000" come apart.
        constexpr std::u32string_view kStaysWithWordBefore = U"!?:;»%‰—–";
        return kStaysWithWordBefore.find(after) == kStaysWithWordBefore.npos && word != U'«' &&
               !(IsDigit(word) && IsDigit(after));
    }
    // After a hyphen, only a code from 'A' up may start a line: "well-known" can break, "3-4"
    // cannot.
    if (before == '-') return after >= 'A';
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

FontId ChooseFont(std::u32string_view text, std::size_t at, FontId previous, FontId latin) {
    const char32_t c = text[at];
    const char32_t next = at + 1 < text.size() ? text[at + 1] : 0;
    const bool continues = c == kJoiner || c == kAsEmoji || c == kAsText || c == kKeycap || c >= 0xE0000;
    // Each span starts with a latin font, so `previous` is Emoji only after an earlier character,
    // and text[at - 1] exists.
    if (continues || (previous == FontId::Emoji && text[at - 1] == kJoiner)) return previous;
    // Comes before the ASCII test, since a digit followed by kAsEmoji has to take the emoji font
    // where that has it.
    if (next == kAsEmoji && Fonts::Has(FontId::Emoji, c)) return FontId::Emoji;
    const bool isPictograph = c >= 0x1F000 && c < 0x20000;
    if (c < 0x80 || (!isPictograph && Fonts::Has(latin, c))) return latin;
    if (!IsIdeographic(c) && next != kAsText && Fonts::Has(FontId::Emoji, c)) return FontId::Emoji;
    return Fonts::Has(FontId::Cjk, c) ? FontId::Cjk : latin;
}

class Shaper {
public:
    void Add(const TextSpan& span) {
        std::u32string text = ToCodePoints(span.text);
        // Done before any counting, so that "\r\n" is one character and one newline.
        std::erase(text, U'\r');
        const FontId latin = span.bold ? FontId::Bold : FontId::SemiBold;
        FontId font = latin;
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const FontId wanted = ChooseFont(text, at, font, latin);
            if (wanted == font) continue;
            AddRun(span, font, std::u32string_view(text).substr(start, at - start));
            font = wanted;
            start = at;
        }
        AddRun(span, font, std::u32string_view(text).substr(start));
    }

    ShapedText result;

private:
    void AddRun(const TextSpan& span, FontId font, std::u32string_view run) {
        if (run.empty()) return;
        std::u32string printable(run);
        // Control characters are shaped as spaces, while `run` keeps the originals, by which a
        // newline or a tab is still known below. Both have the same length, so one index serves
        // both.
        std::ranges::replace_if(printable, [](char32_t c) { return c < ' '; }, U' ');
        for (const ShapedGlyph& shaped : Fonts::Shape(font, printable)) {
            const char32_t c = printable[shaped.character];
            ShapedText::Item& item = result.items.emplace_back();
            item.glyph = {.font = font,
                          .index = shaped.index,
                          .position = Vec2(shaped.offset.x, -shaped.offset.y) * span.size,
                          .advance = shaped.advance * span.size * (run[shaped.character] == '\t' ? 4 : 1),
                          .size = span.size,
                          .italic = span.italic,
                          .color = span.color,
                          .character = result.characterCount + shaped.character};
            item.isSpace = IsSpace(c);
            item.isNewline = run[shaped.character] == '\n';
            item.mayBreakBefore = MayBreakBetween(word_, previous_, c);
            if (!item.isSpace) word_ = c;
            previous_ = c;
        }
        // Counts characters rather than glyphs, as several characters may share a glyph. A run of
        // 3 after 5 characters numbers its own from 5 to 7 and leaves the count at 8.
        result.characterCount += int(run.size());
    }

    // These outlast a run and a span, so a tag or a change of font inside a word makes no new
    // place to break.
    char32_t previous_ = 0;
    char32_t word_ = 0;
};

}  // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view text, const TextStyle& style) {
    // Wrapping, alignment and minimum size are left out, so styles that differ only there share an
    // entry. A new style field that changes the glyphs must go in, or texts would get the wrong
    // ones.
    std::string key = fmt::format("{} {:d}{:d}{:d}{} {}", style.size, style.bold, style.italic, style.richText,
                                  Fonts::Language(), text);
    if (const auto found = cache->find(key); found != cache->end()) return found->second;
    // The whole cache goes at once; callers that still hold a text keep it alive through their
    // pointer.
    if (cache->size() >= kCacheLimit) cache->clear();

    Shaper shaper;
    for (const TextSpan& span : ParseRichText(text, style)) shaper.Add(span);
    return (*cache)[std::move(key)] = std::make_shared<ShapedText>(std::move(shaper.result));
}

}  // namespace engine
