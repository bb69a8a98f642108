/*
 * Joins the serializer, parser and deserializer: reading goes from text through a property tree to
 * an object, and writing makes compact text that is reformatted on request.
 */
#include "sdk/foundation/json/Json.h"

namespace Velmora::Serialization::Json {

std::string Json::SerializeToString(const engine::Value& value, bool prettyPrint) {
    const std::string json = JsonSerializer::Serialize(value);
    return prettyPrint ? JsonUtility::PrettyPrintJson(json) : json;
}

engine::Value Json::DeserializeFromString(const engine::Type& type, std::string_view input, StringNullTreatment nulls) {
    return JsonDeserializer::DeserializeFromPropertyTree(type, GetPropertyTreeFromJson(input), {nulls});
}

std::string Json::GetJsonFromPropertyTree(const PropertyTree& propertyTree, bool prettyPrint) {
    // Resolves to the template overload, which wraps the tree as a Value like any other object.
    return SerializeToString(propertyTree, prettyPrint);
}

std::string Json::Escape(std::string_view stringToEscape) {
    std::string quoted;
    AppendQuoted(quoted, stringToEscape);
    // AppendQuoted adds the outer quotation marks, which are cut off here; empty text gives two
    // characters and so an empty result.
    return quoted.substr(1, quoted.size() - 2);
}

void Json::FailRetired() {
    throw InvalidOperationException("This operation is no longer supported, due to Container being removed");
}

}  // namespace Velmora::Serialization::Json
