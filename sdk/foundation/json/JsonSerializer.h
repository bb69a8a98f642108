#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "sdk/foundation/json/JsonAttributes.h"
#include "sdk/foundation/json/JsonUtility.h"

namespace Velmora::Serialization::Json {

class IGenericDataProvider;

struct JsonSerializationArgs {
    // Fields with any of these are left out.
    AttributeTypes dontSerializeFieldAttributesTypes;
    // Where fields marked GenericObjectAttribute are read from; by default the root object, if it is one.
    IGenericDataProvider* dataProvider = nullptr;
    // Of the root object within the provider's data.
    std::string currentPath;
};

// Writes objects as compact JSON, by their described fields.
class JsonSerializer {
public:
    static constexpr std::string_view EncodedTypeKey = "core_InstanceType";
    static constexpr std::string_view EncodedValueKey = "core_InstanceValue";

    // With a key, the text is one member of an object.
    static std::string Serialize(const engine::Value& value, std::string_view key = {},
                                 JsonSerializationArgs args = {});
};

}  // namespace Velmora::Serialization::Json
