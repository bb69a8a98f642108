/*
 * Treats stored type names purely as text, without asking whether the types exist. Qualifiers have
 * to be stripped before a name is split, because QualifiedName cuts at the last comma: in "A,
 * ModA, Culture=neutral" that is the one before the culture, not the one before the module.
 */
#include "sdk/foundation/reflection/TypeNames.h"

#include <cctype>
#include <optional>

#include "engine/core/Strings.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Utility {
namespace {

// The predicate takes unsigned char because the cctype functions are undefined for negative
// values, which a plain char can hold.
std::size_t SkipWhile(std::string_view text, std::size_t at, bool (*matches)(unsigned char)) {
    while (at < text.size() && matches(text[at])) ++at;
    return at;
}

// The length of the qualifier that the text starts with, or 0. Matched by hand, since the names come from outside
// and std::regex recurses once a character.
std::size_t QualifierLength(std::string_view text) {
    for (const std::string_view start : {", Culture=", ", PublicKeyToken="}) {
        if (text.starts_with(start))
            return SkipWhile(text, start.size(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    }
    constexpr std::string_view kVersion = ", Version";
    if (!text.starts_with(kVersion) || text.substr(kVersion.size(), 1) != "=") return 0;
    std::size_t end = kVersion.size();
    // The first round steps over the equals sign, later ones over the character between two
    // numbers. All four numbers are needed: for ", Version=1.2" the third round starts past the
    // end, finds no digit and returns 0, so the text stays in the name.
    for (int number = 0; number < 4; ++number) {
        const std::size_t first = end + 1;
        end = SkipWhile(text, first, [](unsigned char c) { return std::isdigit(c) != 0; });
        if (end == first) return 0;
    }
    return end;
}

}  // namespace

QualifiedName::QualifiedName(std::string_view name) : type(name) {
    const std::size_t comma = name.rfind(',');
    // Without a comma, or with one only at the very start, the whole name stays the type.
    if (comma == name.npos || comma == 0) return;
    type = name.substr(0, comma);
    module = engine::Trim(name.substr(comma + 1));
}

std::string StripQualifiers(std::string_view name) {
    std::string stripped;
    while (!name.empty()) {
        const std::size_t skipped = QualifierLength(name);
        // Where no qualifier starts, one character is copied and the next position is tried, so
        // qualifiers inside generic arguments go as well.
        if (skipped == 0) stripped += name[0];
        name.remove_prefix(skipped == 0 ? 1 : skipped);
    }
    return stripped;
}

std::string_view StripGenericSpecification(std::string_view typeName) {
    return typeName.substr(0, typeName.find('`'));
}

std::string CreateGenericTypeName(std::string_view strippedTypeNameWithAssembly,
                                  std::string_view genericTypeArguments) {
    const QualifiedName name(strippedTypeNameWithAssembly);
    return engine::Concat(StripGenericSpecification(name.type), genericTypeArguments, name.module.empty() ? "" : ", ",
                          name.module);
}

std::vector<std::string> ParseGenericArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::optional<std::string> open;
    int depth = 0;
    for (const char c : text) {
        // The depth is counted here for each opening bracket, even if the branch is not taken. An
        // argument opens at depth 2 and closes at its own bracket, so "[[List`1[[A, M]], Core]]"
        // gives the single text "List`1[[A, M]], Core", with the deeper brackets kept.
        if (c == '[' && ++depth >= 2 && !open) {
            open.emplace();
        } else if (c == ']' && open && depth == 2) {
            arguments.push_back(*std::exchange(open, {}));
        } else if (open) {
            *open += c;
        } else if (c == ']' && depth >= 2) {
            Log::ErrorFormat("'{0}' is not a valid generic arguments format.", text);
        }
        if (c == ']') --depth;
    }
    return arguments;
}

}  // namespace Velmora::Utility
