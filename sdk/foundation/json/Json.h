/*
 * Offers the JSON conversions as static functions without state of their own. The templates turn a
 * C++ type into an engine::Type or engine::Value and pass it to the untyped overloads, which lead
 * to the serializer, parser and deserializer. Reading from text always builds a property tree
 * first, and objects come back as shared pointers or as a Value.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/json/JsonDeserializer.h"
#include "sdk/foundation/json/JsonParser.h"
#include "sdk/foundation/json/JsonSerializer.h"

namespace Velmora::Serialization::Json {

// Between described objects, JSON text and property trees; JsonAttributes.h has the rules. Safe on any thread.
// Malformed text throws InvalidJsonFormatException. An OrderedMap is the dictionary that keeps its order.
class Json {
    using Tree = PropertyTree::Tree;

public:
    // Objects
    template <class T>
    static std::string SerializeToString(const T& value, bool prettyPrint = false) {
        // The argument is now an engine::Value, for which the non-template overload is preferred,
        // so this does not call itself.
        return SerializeToString(engine::Value::Of(value), prettyPrint);
    }
    static std::string SerializeToString(const engine::Value& value, bool prettyPrint = false);
    // Goes through text, so the tree holds what parsing the JSON would give, at the cost of both
    // passes.
    static Tree SerializeToPropertyTree(const auto& value) { return GetPropertyTreeFromJson(SerializeToString(value)); }

    template <class T>
    static std::shared_ptr<T> DeserializeFromString(std::string_view input,
                                                    StringNullTreatment nulls = StringNullTreatment::Default) {
        return DeserializeFromString(engine::TypeOf<T>(), input, nulls).template Share<T>();
    }
    static engine::Value DeserializeFromString(const engine::Type& type, std::string_view input,
                                               StringNullTreatment nulls = StringNullTreatment::Default);
    template <class T>
    static std::shared_ptr<T> DeserializeFromPropertyTree(const Tree& tree) {
        return DeserializeFromPropertyTree(engine::TypeOf<T>(), tree).template Share<T>();
    }
    static engine::Value DeserializeFromPropertyTree(const engine::Type& type, const Tree& tree) {
        // Passes no arguments, so the text null empties a field here. NullToString can be chosen
        // only through DeserializeFromString.
        return JsonDeserializer::DeserializeFromPropertyTree(type, tree);
    }

    // Text
    static Tree GetPropertyTreeFromJson(std::string_view input) { return JsonParser::ParseJsonToPropertyTree(input); }
    static std::string GetJsonFromPropertyTree(const PropertyTree& propertyTree, bool prettyPrint = false);
    // The result has no quotation marks around it; Enquote(Escape(text)) gives a complete JSON
    // string.
    static std::string Escape(std::string_view stringToEscape);
    // Does not escape.
    static std::string Enquote(std::string_view val) { return '"' + std::string(val) + '"'; }

    // Retired with the container that property trees replaced. Each throws.
    [[noreturn]] static void SerializeToContainer(const auto&...) { FailRetired(); }
    // These accept any arguments, so old calls still compile and fail only when they run.
    [[noreturn]] static void DeserializeFromContainer(const auto&...) { FailRetired(); }
    [[noreturn]] static void GetJsonFromContainer(const auto&...) { FailRetired(); }
    [[noreturn]] static void GetContainerFromJson(const auto&...) { FailRetired(); }
    [[noreturn]] static void ParseJsonToContainer(const auto&...) { FailRetired(); }

private:
    [[noreturn]] static void FailRetired();
};

}  // namespace Velmora::Serialization::Json

namespace Velmora {
using Serialization::Json::Json;
}
