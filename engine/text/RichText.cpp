/*
 * Cuts a text with tags into spans that each have one style. ParseRichText looks for angle
 * brackets and hands what stands between them to OpenTags, which tracks the open tags as depths
 * and stacks. A tag that is accepted ends the current span and starts the next in the new style;
 * one that is refused stays in the text as plain characters.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr float kLargestSize = 500;

// The basic names in tones that read well on a dark ground.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#FFFFFF"},  {"black", "#000000"},  {"grey", "#9AA0B8"},    {"gray", "#9AA0B8"},   {"silver", "#C0C0C0"},
    {"red", "#FF5C6C"},    {"green", "#5DE399"},  {"lime", "#8CF55A"},    {"blue", "#3F8CFF"},   {"cyan", "#5CE1F0"},
    {"yellow", "#FFD75E"}, {"orange", "#FFA928"}, {"magenta", "#F56CD8"}, {"purple", "#B48AFF"},
};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, code] : kColorNames) {
        if (text == name) text = code;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // The digits must reach the end of the text: "#12345G" stops at the G and is refused. Eight
    // digits just fit in 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return float(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ReadSize(std::string_view text, float baseSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    // A number that is missing or out of range leaves `value` at 0, which the second test refuses
    // along with negatives and NaN.
    if (std::from_chars(text.data(), end, value).ptr != end || !(value > 0)) return std::nullopt;
    // Percentages are of the style's own size, so nested size tags do not multiply: 150% of 24 is
    // 36 at any depth.
    return std::min(percent ? baseSize * value / 100 : value, kLargestSize);
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : style_(style) {}

    // False when it is not a tag that we know.
    bool Apply(std::string_view tag) {
        // Bold and italic are counted, so after two opening tags one closing tag leaves the text
        // bold. A surplus closing tag changes no style but still disappears from the text.
        if (tag == "b") return ++bold_, true;
        if (tag == "i") return ++italic_, true;
        if (tag == "/b") return bold_ = std::max(0, bold_ - 1), true;
        if (tag == "/i") return italic_ = std::max(0, italic_ - 1), true;
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (tag.starts_with("color=")) return Open(colors_, ReadColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(sizes_, ReadSize(ValueOf(tag), style_.size));
        return false;
    }

    TextSpan Span(std::string_view text) const {
        return {std::string(text), sizes_.empty() ? style_.size : sizes_.back(), style_.bold || bold_ > 0,
                style_.italic || italic_ > 0, colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        return value.size() > 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    }
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // An unreadable value opens nothing, and the false makes the whole tag show as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextStyle& style_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style) {
    OpenTags tags(style);
    // There is a span from the start, so back() is valid below and an empty text gives one empty
    // span.
    std::vector<TextSpan> spans{tags.Span({})};
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); style.richText && open != text.npos; open = text.find('<', open + 1)) {
        // Another '<' before the '>' means that this one opens no tag, and the search goes on from
        // there.
        const std::size_t close = text.find_first_of("<>", open + 1);
        if (close == text.npos || text[close] != '>' || !tags.Apply(text.substr(open + 1, close - open - 1))) continue;
        spans.back().text = text.substr(start, open - start);
        spans.push_back(tags.Span({}));
        start = close + 1;
    }
    spans.back().text = text.substr(start);
    return spans;
}

}  // namespace engine
