#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Type.h"

namespace Velmora::Serialization::Json {

using AttributeTypes = std::vector<const std::type_info*>;

class JsonUtility {
public:
    // The fields that take part, in the order in which they are written: the type's own, then its bases'.
    static std::vector<const engine::Field*> GetSerializableFields(
        const engine::Type& type, const AttributeTypes& ignoreFieldAttributesTypes = {});
    // Puts each member of compact JSON on a line of its own, indented with tabs.
    static std::string PrettyPrintJson(std::string_view str);
    static bool IsValidJsonNumber(std::string_view val);
};

}  // namespace Velmora::Serialization::Json
