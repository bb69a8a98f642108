#pragma once

#include <string>

#include "sdk/foundation/utility/SmartProperty.h"

namespace Velmora::Serialization::Json {

enum class JsonObjectType { String, Object, Number, Boolean, Array, Null };

// A leaf of a property tree that remembers what kind of JSON value it was. A plain leaf counts as a string.
class JsonProperty : public SmartProperty<std::string> {
public:
    JsonProperty() = default;
    explicit JsonProperty(std::string value, JsonObjectType objectType = JsonObjectType::String)
        : SmartProperty(std::move(value)), ObjectType(objectType), EnquoteValue(objectType == JsonObjectType::String) {}

    static JsonObjectType KindOf(const SmartProperty& leaf) {
        const auto* json = dynamic_cast<const JsonProperty*>(&leaf);
        return json ? json->ObjectType : JsonObjectType::String;
    }
    static bool IsQuoted(const SmartProperty& leaf) {
        const auto* json = dynamic_cast<const JsonProperty*>(&leaf);
        return !json || json->EnquoteValue;
    }
    void TakeKindOf(const SmartProperty& leaf) {
        ObjectType = KindOf(leaf);
        EnquoteValue = IsQuoted(leaf);
    }

    JsonObjectType ObjectType = JsonObjectType::String;
    bool EnquoteValue = false;
};

}  // namespace Velmora::Serialization::Json
