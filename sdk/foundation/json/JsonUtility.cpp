/*
 * Helpers for reading and writing JSON: which fields of a type take part, how compact text is laid
 * out over lines, and whether a text is a JSON number. The number check works by consuming the
 * text piece by piece from the front.
 */
#include "sdk/foundation/json/JsonUtility.h"

#include <algorithm>

#include "sdk/foundation/json/JsonAttributes.h"

namespace Velmora::Serialization::Json {
namespace {

// Exclusion wins over inclusion. SerializeToJsonAttribute lets in a field that is not public or is
// marked NotSerialized, but not an event, a reference or an unreadable field.
bool TakesPart(const engine::Field& field) {
    const engine::TypeKind kind = field.type->Kind();
    if (kind == engine::TypeKind::Event || kind == engine::TypeKind::Ref || !field.IsReadable()) return false;
    if (field.attributes.Has<DontSerializeToJsonAttribute>()) return false;
    return field.attributes.Has<SerializeToJsonAttribute>() ||
           (field.IsPublic() && !field.attributes.Has<engine::NotSerialized>());
}

// These two consume what they recognise, and tell whether there was any.
bool SkipOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text[0]) == characters.npos) return false;
    text.remove_prefix(1);
    return true;
}

bool SkipDigits(std::string_view& text) {
    // The search gives npos when digits run to the end; min turns that into the whole length.
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

}  // namespace

std::vector<const engine::Field*> JsonUtility::GetSerializableFields(const engine::Type& type,
                                                                     const AttributeTypes& ignoreFieldAttributesTypes) {
    std::vector<const engine::Field*> fields;
    for (const engine::Field& field : type.Fields()) {
        const auto isOnField = [&](const std::type_info* attribute) { return field.attributes.Has(*attribute); };
        if (TakesPart(field) && std::ranges::none_of(ignoreFieldAttributesTypes, isOnField)) fields.push_back(&field);
    }
    return fields;
}

std::string JsonUtility::PrettyPrintJson(std::string_view str) {
    std::string pretty;
    int level = 0;
    // Text with too many closing brackets drives the level below zero, and a negative count would
    // become a huge one in append.
    const auto newLine = [&] { pretty.append("\n").append(std::max(level, 0), '\t'); };
    bool inString = false;
    bool isEscaped = false;
    for (const char c : str) {
        if (c == '"' && !isEscaped) inString = !inString;
        // A backslash that is itself escaped escapes nothing, so in "a\\" the last quote does
        // close the string.
        isEscaped = c == '\\' && !isEscaped;
        if (!inString && (c == '}' || c == ']')) {
            // The level drops before the line break, so the bracket lines up with the line that
            // opened it.
            --level;
            newLine();
        }
        pretty += c;
        if (inString) continue;
        if (c == '{' || c == '[') ++level;
        if (c == '{' || c == '[' || c == ',') newLine();
        if (c == ':') pretty += ' ';
    }
    return pretty;
}

bool JsonUtility::IsValidJsonNumber(std::string_view val) {
    SkipOneOf(val, "-");
    // A leading zero is taken alone, so "01" leaves "1" over and fails at the end. "-", "1." and
    // an empty text fail too, while "-1.5e+3" passes.
    if (!SkipOneOf(val, "0") && !SkipDigits(val)) return false;
    if (SkipOneOf(val, ".") && !SkipDigits(val)) return false;
    if (SkipOneOf(val, "eE")) {
        SkipOneOf(val, "+-");
        if (!SkipDigits(val)) return false;
    }
    return val.empty();
}

}  // namespace Velmora::Serialization::Json
