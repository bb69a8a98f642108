/*
 * Reads JSON text into property trees by recursive descent, and writes trees back as compact text.
 * A Reader moves a single position forward through the text; ReadContainer and ReadValue call each
 * other for each level of nesting, and scalars are kept as text with a kind. Structural errors
 * throw, so a caller never receives half a tree. Writing recurses through AppendJson, and
 * AppendQuoted uses the same escape tables as the Reader.
 */
#include "sdk/foundation/json/JsonParser.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "sdk/foundation/json/JsonUtility.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Serialization::Json {
namespace {

// Escape letters, and what they stand for.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt/";
// The two strings match by index, so a new entry needs the same place in both: n and the line feed
// are both at index 4.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t/";

// Controls and invisible formatting characters.
bool NeedsUnicodeEscape(char32_t c) {
    // Both ends are included. Nothing above 0xFFFF is listed, so four hexadecimal digits are
    // enough for whatever is escaped.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0, 0x1F},        {0x7F, 0x9F},     {0xAD, 0xAD},     {0x600, 0x604},   {0x70F, 0x70F},  {0x17B4, 0x17B5},
        {0x200C, 0x200F}, {0x2028, 0x202F}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFF}};
    return std::ranges::any_of(kRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Works on a view, so the text must outlive the reader. Methods hand over to each other through
// the position alone, which makes the order of calls matter.
class Reader {
public:
    Reader(std::string_view json, std::size_t start) : json_(json), at_(start) {}

    std::size_t Position() const { return at_; }

    PropertyTree::Tree ReadDocument() {
        // With {"a":[1]} and a start of 6, the character before is '[', so the inner array is read
        // and the position ends at 7.
        if (at_ > 0 && at_ <= json_.size() && IsOpening(json_[at_ - 1])) return ReadContainer(json_[at_ - 1] == '[', 1);
        if (json_.find_first_not_of(engine::kBlanks, at_) == json_.npos) return std::make_shared<PropertyTree>();
        // The outermost value must be an object or array; a bare scalar is refused.
        if (!IsOpening(Peek())) FailUnexpected();
        return ReadContainer(json_[at_++] == '[', 1);
    }

private:
    static bool IsOpening(char c) { return c == '{' || c == '['; }

    [[noreturn]] void Fail(std::string_view problem) const {
        constexpr std::size_t kBefore = 10, kLength = 30;
        // Shows up to 10 characters before the position. The test keeps the unsigned subtraction
        // from wrapping near the start of the text.
        const std::string_view context = json_.substr(at_ > kBefore ? at_ - kBefore : 0, kLength);
        throw InvalidJsonFormatException(engine::Format("JSON error at '{0}' '{1}': {2}", at_, context, problem));
    }

    [[noreturn]] void FailUnexpected() const {
        // Needs a valid position, so call this only after Peek() has succeeded.
        if (json_[at_] == ':') Fail("Read a ':' character, but there is no key before it.");
        Fail(engine::Format(
            "Read a '{0}' character, but because currently not parsing neither key, nor value, this is not allowed.",
            json_[at_]));
    }

    std::string_view Take(std::size_t count) {
        if (json_.size() - at_ < count) Fail("The text ends too soon.");
        at_ += count;
        return json_.substr(at_ - count, count);
    }

    // The next character that is not white space.
    char Peek() {
        // Moves past the blanks for good, so calling again gives the same character. At the end of
        // the text npos becomes the size, which the error then reports.
        at_ = std::min(json_.find_first_not_of(engine::kBlanks, at_), json_.size());
        if (at_ == json_.size()) Fail("The text ends too soon.");
        return json_[at_];
    }

    // From just after the opening bracket up to the closing one. Surplus commas are passed over.
    PropertyTree::Tree ReadContainer(bool isArray, int depth) {
        // The outermost container has depth 1, so 128 nested brackets are accepted and the next
        // one throws. This bounds the recursion.
        if (depth > JsonParser::kMaxDepth) Fail("The text is nested too deeply.");
        const auto tree = std::make_shared<PropertyTree>();
        tree->HasSequentialLayout = isArray;
        const char closing = isArray ? ']' : '}';
        for (std::size_t index = 0; Peek() != closing;) {
            if (Peek() == ',') {
                ++at_;
                // Commas alone advance the index, so [5,,7] stores its values under 0 and 2.
                ++index;
                continue;
            }
            ReadValue(*tree, isArray ? std::to_string(index) : ReadKey(), depth);
            if (Peek() != ',' && Peek() != closing) FailUnexpected();
        }
        // The closing bracket is left unread: ReadValue steps over it for a nested container, and
        // for the outermost one it is the reported end.
        return tree;
    }

    std::string ReadKey() {
        if (Peek() != '"') FailUnexpected();
        std::string key = ReadQuoted();
        if (Peek() != ':') FailUnexpected();
        ++at_;
        return key;
    }

    void ReadValue(PropertyTree& tree, const std::string& key, int depth) {
        if (IsOpening(Peek())) {
            tree.AddPropertyTree(key, ReadContainer(json_[at_++] == '[', depth + 1));
            ++at_;
        } else if (Peek() == '"') {
            // Quoted text is never classified by its content, so "true" in quotation marks does
            // not become a Boolean.
            tree.AddProperty(key, std::make_shared<JsonProperty>(ReadQuoted()));
        } else {
            const std::string text = ReadUnquoted();
            tree.AddProperty(key, std::make_shared<JsonProperty>(text, KindOfUnquoted(text)));
        }
    }

    std::string ReadUnquoted() {
        constexpr std::string_view kStructure = ",:{}[]";
        std::string text;
        // Stops on the structural character without consuming it, because ReadContainer has to see
        // it next.
        for (; kStructure.find(Peek()) == kStructure.npos; ++at_) {
            if (json_[at_] == '"')
                Fail("Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
            text += json_[at_];
        }
        // Happens when a value is absent, as in {"a":}.
        if (text.empty()) FailUnexpected();
        return text;
    }

    static JsonObjectType KindOfUnquoted(const std::string& text) {
        if (text == "true" || text == "false") return JsonObjectType::Boolean;
        if (text == "null") return JsonObjectType::Null;
        if (JsonUtility::IsValidJsonNumber(text)) return JsonObjectType::Number;
        // Not fatal: a bare word such as abc is logged and kept as a string.
        Log::ErrorFormat(
            "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
            text);
        return JsonObjectType::String;
    }

    std::string ReadQuoted() {
        std::string text;
        ++at_;
        while (true) {
            // Must come before the general escape, since Unescape does not know the letter u and
            // would throw.
            if (json_.substr(at_).starts_with("\\u")) {
                text += ReadUnicodeEscapes();
                continue;
            }
            const char c = Take(1)[0];
            if (c == '"') return text;
            // An escaped backslash is consumed as a pair, so a u after it is an ordinary letter.
            // Copying byte by byte keeps UTF-8 intact, as no byte of a longer sequence equals a
            // quotation mark or backslash.
            text += c == '\\' ? Unescape(Take(1)[0]) : c;
        }
    }

    static char Unescape(char letter) {
        const std::size_t index = kEscapeLetters.find(letter);
        if (index != kEscapeLetters.npos) return kEscaped[index];
        throw InvalidJsonFormatException(
            engine::Format("The incoming character '{0}' ({1}) is not a valid escaped character!", letter,
                           static_cast<unsigned char>(letter)));
    }

    // A whole run of them, since two may be one character.
    std::string ReadUnicodeEscapes() {
        std::u16string units;
        while (json_.substr(at_).starts_with("\\u")) {
            const std::string_view digits = Take(6).substr(2);
            std::uint16_t unit = 0;
            // Parsing must reach the end of all four digits: 12G4 stops at the G and throws. Four
            // hexadecimal digits always fit the 16 bits.
            if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end()) {
                throw InvalidJsonFormatException(
                    engine::Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", digits));
            }
            units += static_cast<char16_t>(unit);
        }
        return Utf16ToUtf8(units);
    }

    std::string_view json_;
    std::size_t at_;
};

}  // namespace

PropertyTree::Tree JsonParser::ParseJsonToPropertyTree(std::string_view json, std::size_t start, std::size_t& end) {
    Reader reader(json, start);
    const auto tree = reader.ReadDocument();
    // For {} this is 1. Blank text does not move the position, so the end equals the start.
    end = reader.Position();
    return tree;
}

PropertyTree::Tree JsonParser::ParseJsonToPropertyTree(std::string_view json) {
    return Reader(json, 0).ReadDocument();
}

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
    std::string json;
    AppendJson(json, tree);
    return json;
}

void JsonParser::AppendJson(std::string& json, const PropertyTree& tree) {
    bool isFirst = true;
    const auto beginMember = [&](const std::string& key) {
        // Both loops below share this flag, so a comma also separates the last property from the
        // first child tree.
        if (!std::exchange(isFirst, false)) json += ',';
        if (tree.HasSequentialLayout) return;
        AppendQuoted(json, key);
        json += ':';
    };

    json += tree.HasSequentialLayout ? '[' : '{';
    for (const auto& [key, property] : tree.Properties()) {
        beginMember(key);
        if (JsonProperty::IsQuoted(*property)) {
            AppendQuoted(json, property->Value());
        } else {
            // Written exactly as stored, so the text must already be a valid JSON literal.
            json += property->Value();
        }
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        beginMember(key);
        AppendJson(json, *child);
    }
    json += tree.HasSequentialLayout ? ']' : '}';
}

void AppendQuoted(std::string& json, std::string_view text) {
    json += '"';
    for (const char32_t c : engine::ToCodePoints(text)) {
        // The slash is read in escaped form but written plain. The limit of 0x80 protects the
        // cast: 0x122 cut to one byte would be 0x22, a quotation mark.
        const std::size_t index = c < 0x80 && c != '/' ? kEscaped.find(static_cast<char>(c)) : kEscaped.npos;
        if (index != kEscaped.npos) {
            json += {'\\', kEscapeLetters[index]};
        } else if (NeedsUnicodeEscape(c)) {
            // Comes second, so a line feed gets its short escape although it is also in the
            // control range.
            json += engine::Format("\\u{0:x4}", static_cast<unsigned>(c));
        } else {
            json += engine::ToUtf8(c);
        }
    }
    json += '"';
}

std::string Utf16ToUtf8(std::u16string_view units) {
    const auto isHalf = [](char32_t unit, char32_t first) { return unit >= first && unit < first + 0x400; };
    std::u32string codePoints;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHalf(unit, 0xD800) && i + 1 < units.size() && isHalf(units[i + 1], 0xDC00)) {
            // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment skips the
            // second half, which is now used up.
            codePoints += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            codePoints += isHalf(unit, 0xD800) || isHalf(unit, 0xDC00) ? U'\uFFFD' : unit;
        }
    }
    return engine::ToUtf8(codePoints);
}

}  // namespace Velmora::Serialization::Json
