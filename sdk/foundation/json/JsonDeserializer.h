#pragma once

#include <unordered_map>
#include <vector>

#include "engine/reflect/Value.h"
#include "sdk/foundation/config/PropertyTree.h"
#include "sdk/foundation/json/JsonAttributes.h"

namespace Velmora::Serialization::Json {

// Whether the text null, quoted or not, empties a field or is stored as it stands.
enum class StringNullTreatment { Default, NullToString };

struct DeserializationArgs {
    StringNullTreatment stringNullTreatment = StringNullTreatment::Default;
    std::unordered_map<const engine::Type*, std::vector<const engine::Field*>> fieldCache;
};

// Makes objects from property trees. A std::any becomes a text, a vector of any, or a map from text to any.
class JsonDeserializer {
public:
    // Unknown keys are ignored, and a scalar that does not parse is logged and left zero. A value that cannot be of its
    // field's type at all, such as an unknown enumerator, throws.
    static engine::Value DeserializeFromPropertyTree(const engine::Type& type, const PropertyTree::Tree& tree,
                                                     DeserializationArgs args = {});
};

}  // namespace Velmora::Serialization::Json
