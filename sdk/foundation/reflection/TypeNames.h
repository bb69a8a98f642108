#pragma once

#include <string>
#include <string_view>
#include <vector>

// Taking apart and joining stored type names, such as "Pair`2[[A, ModA],[B, ModB]], ModP".
namespace Velmora::Utility {

// A name split at its last comma. The module is empty if there is none.
struct QualifiedName {
    explicit QualifiedName(std::string_view name);

    std::string type;
    std::string module;
};

// Without version, culture and key parts.
std::string StripQualifiers(std::string_view name);
// Without everything from the first backquote on.
std::string_view StripGenericSpecification(std::string_view typeName);
// The definition's name and module around the given arguments.
std::string CreateGenericTypeName(std::string_view strippedTypeNameWithAssembly, std::string_view genericTypeArguments);
// The texts inside the inner brackets.
std::vector<std::string> ParseGenericArguments(std::string_view text);

}  // namespace Velmora::Utility
