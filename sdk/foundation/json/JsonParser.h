#pragma once

#include <string>
#include <string_view>

#include "sdk/foundation/config/PropertyTree.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/json/JsonProperty.h"

namespace Velmora::Serialization::Json {

class InvalidJsonFormatException : public Exception {
public:
    using Exception::Exception;
};

// Between JSON text and property trees. Scalars stay text, together with their kind.
class JsonParser {
public:
    static constexpr int kMaxDepth = 128;

    // Reads one object or array, and leaves `end` at its closing bracket; blank text gives an empty tree. A start just
    // after an opening bracket reads that container. Malformed, cut-off or too deep text throws.
    static PropertyTree::Tree ParseJsonToPropertyTree(std::string_view json, std::size_t start, std::size_t& end);
    static PropertyTree::Tree ParseJsonToPropertyTree(std::string_view json);

    // Compact. Properties come before child trees, in an array too.
    static std::string GetJsonFromPropertyTree(const PropertyTree& tree);
    static void AppendJson(std::string& json, const PropertyTree& tree);
};

// Appends the text, escaped and in quotation marks.
void AppendQuoted(std::string& json, std::string_view text);
// Half of a surrogate pair becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace Velmora::Serialization::Json
