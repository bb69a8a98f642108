/*
 * Fills a reflected value from text, choosing the format by the value's type. ReadText first looks
 * for a reader registered for the type and otherwise branches on its kind; lists, maps and
 * optionals pass their parts to an item reader, which by default is ReadText again. Text that does
 * not fit throws std::invalid_argument with the text and what was expected. Items read before a
 * failure stay in the list or map.
 */
#include "engine/reflect/TextValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/reflect/Tokens.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

using detail::Tokens;
using detail::Trimmed;

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

template <class Number, class... Base>
Number Parse(std::string_view text, std::string_view expected, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must use up the whole text, so "12px", " 12" and an empty text are all rejected.
    if (error != std::errc() || end != text.data() + text.size()) Reject(text, expected);
    return number;
}

void ReadInteger(const Value& into, std::string_view text) {
    const auto number = Parse<long long>(text, "a whole number");
    into.SetInteger(number);
    // A number that the type cannot hold does not read back the same, such as 300 in a field of 8
    // bits. The field has already been written by then.
    if (into.ToInteger() != number) Reject(text, "within the range of " + into.GetType().FullName());
}

void ReadEnum(const Value& into, std::string_view text) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::string names;
    for (const auto& member : into.GetType().EnumMembers()) {
        // Upper and lower case count as equal, and the first member that matches wins. The names
        // gathered on the way serve the error message.
        if (std::ranges::equal(member.name, text, sameLetter)) return into.SetInteger(member.number);
        names += " " + member.name;
    }
    Reject(text, fmt::format("a {}:{}", into.GetType().Name(), names));
}

// One number stands for all; a vector of three may leave out z.
template <class Vector>
Vector ParseVector(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    const int count = static_cast<int>(numbers.size());
    if (count == 1) return Vector(numbers[0]);
    // "2" has already become (2, 2, 2) above. "1, 2" passes here for a vector of three and gives
    // (1, 2, 0), because the vector starts as zeros.
    if (count != Vector::length() && !(count == 2 && Vector::length() == 3)) {
        Reject(text, fmt::format("{} numbers", Vector::length()));
    }
    Vector vector(0);
    for (int i = 0; i < count; ++i) vector[i] = numbers[i];
    return vector;
}

void ReadClass(const Value& into, std::string_view text) {
    if (auto* vec2 = into.As<Vec2>()) {
        *vec2 = ParseVector<Vec2>(text);
    } else if (auto* vec3 = into.As<Vec3>()) {
        *vec3 = ParseVector<Vec3>(text);
    } else if (auto* vec4 = into.As<Vec4>()) {
        *vec4 = ParseVector<Vec4>(text);
    } else if (auto* rotation = into.As<Quat>()) {
        *rotation = FromEuler(ParseVector<Vec3>(text));
    } else if (auto* color = into.As<Color>()) {
        *color = ParseColor(text);
    } else if (auto* rect = into.As<Rect>()) {
        // Two corners, one after the other: "0, 0, 4, 2" gives (0, 0) and (4, 2).
        const Vec4 corners = ParseVector<Vec4>(text);
        *rect = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        throw std::invalid_argument(into.GetType().FullName() + " cannot be read from text");
    }
}

using ItemReader = std::function<void(const Value&, std::string_view)>;

void ReadList(const Value& into, std::string_view text, const ItemReader& readItem) {
    const Type& element = *into.GetType().Element();
    // A list of fixed length is not cleared, so it keeps the items that the text does not reach.
    if (!into.GetType().IsFixedLength()) into.Clear();
    std::size_t index = 0;
    // Numbers may be separated by spaces, commas and semicolons alike. Other items may contain
    // spaces, so they go through SplitItems.
    for (std::string_view itemText : element.IsNumber() ? Tokens(text, " \t\r\n,;") : SplitItems(text)) {
        const Value item = element.Create();
        readItem(item, itemText);
        into.SetAt(index++, item);
    }
}

void ReadMap(const Value& into, std::string_view text, const ItemReader& readItem) {
    into.Clear();
    for (std::string_view entry : SplitItems(text)) {
        const std::size_t colon = entry.find(':');
        // The first colon ends the key, so a value may contain more of them: "a: b:c" gives the
        // key "a" and the value "b:c".
        if (colon == entry.npos) Reject(entry, "'key: value'");
        const Value key = into.GetType().Key()->Create();
        // Keys are read the standard way; the caller's readItem is for the values alone.
        ReadText(key, Trimmed(entry.substr(0, colon)));
        readItem(into.Slot(key), Trimmed(entry.substr(colon + 1)));
    }
}

void ReadOptional(const Value& into, std::string_view text, const ItemReader& readItem) {
    // Empty text means no value, so an optional string cannot be given an empty one this way.
    if (text.empty()) return into.Clear();
    const Value target = into.GetType().Element()->Create();
    readItem(target, text);
    // Set only after the reading has succeeded, so bad text leaves the old value in place.
    into.SetTarget(target);
}

}  // namespace

void ReadText(const Value& into, std::string_view text) {
    ReadText(into, text, [](const Value& item, std::string_view itemText) { ReadText(item, itemText); });
}

void ReadText(const Value& into, std::string_view text, const ItemReader& readItem) {
    // A registered reader comes before the built-in formats, and it is not given `readItem`.
    if (const auto* reader = TypeRegistry::Current().FindReader(into.GetType())) return (*reader)(into, text);

    switch (into.GetType().Kind()) {
        case TypeKind::Bool:
            // Only these lower-case words count; "True" and "1" are rejected.
            if (text != "true" && text != "false") Reject(text, "true or false");
            return into.SetInteger(text == "true");
        case TypeKind::Char:
            if (text.size() != 1) Reject(text, "one character");
            return into.SetInteger(text[0]);
        case TypeKind::Integer: return ReadInteger(into, text);
        case TypeKind::Float:
            // Parsed in the field's own precision, so 1e50 is out of range for a float but fine
            // for a double.
            return into.SetDouble(into.As<float>() ? Parse<float>(text, "a number") : Parse<double>(text, "a number"));
        case TypeKind::String: into.Get<std::string>() = text; return;
        case TypeKind::Enum: return ReadEnum(into, text);
        case TypeKind::List: return ReadList(into, text, readItem);
        case TypeKind::Map: return ReadMap(into, text, readItem);
        case TypeKind::Optional: return ReadOptional(into, text, readItem);
        default: return ReadClass(into, text);
    }
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (std::string_view token : Tokens(text, " \t\r\n,")) numbers.push_back(Parse<float>(token, "a number"));
    return numbers;
}

void Color::Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

// Accepts three names, hexadecimal digits after '#', or three or four plain numbers. A form that
// matches none of them falls through to the Reject at the end.
Color ParseColor(std::string_view text) {
    if (text == "white") return Color::White();
    if (text == "black") return Color::Black();
    if (text == "clear") return Color::Clear();
    if (text.starts_with('#')) {
        const auto bits = Parse<std::uint32_t>(text.substr(1), "a colour", 16);
        // One digit per channel, from 0 to 15: "#f80" gives 15/15, 8/15 and 0/15, which is 1, 0.53
        // and 0, with full alpha.
        if (text.size() == 4) return {(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f, 1};
        if (text.size() == 7) return Color::Hex(bits);
        // The last two digits are the alpha: "#ff800080" is the colour ff8000 with 128/255, about
        // 0.5.
        if (text.size() == 9) return Color::Hex(bits >> 8, (bits & 255) / 255.f);
    } else if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text[0]))) {
        const std::vector<float> n = ParseNumbers(text);
        // The numbers are used as they stand, without scaling, and alpha is 1 if left out.
        if (n.size() == 3 || n.size() == 4) return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1};
    }
    Reject(text, "a colour");
}

std::vector<std::string_view> SplitItems(std::string_view text) {
    // A semicolon anywhere makes it the only separator, so items may then contain commas:
    // "1,2;3,4" gives "1,2" and "3,4", while "1,2" alone gives "1" and "2".
    return Tokens(text, text.find(';') != text.npos ? ";" : ",");
}

}  // namespace engine
