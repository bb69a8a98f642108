#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "sdk/foundation/json/JsonProperty.h"

// Single values as JSON spells them.
namespace Velmora::Serialization::Json {

// Numbers, Booleans, characters, texts, enumerations, dates and time spans.
bool IsJsonScalar(const engine::Type& type);

// Neither quoted nor escaped. A character is its code, and an enumerator its name.
std::string ObjectValueToString(const engine::Value& value);

struct ParsedScalar {
    // The value. Throws where the text could not become one of the type at all.
    const engine::Value& Require() const;

    // After a failure, the type's zero; none for an unknown enumerator, or for a type that is no scalar.
    engine::Value value;
    bool succeeded = false;
};
ParsedScalar TryParseValueType(const engine::Type& type, std::string_view text, JsonObjectType kind);

}  // namespace Velmora::Serialization::Json
