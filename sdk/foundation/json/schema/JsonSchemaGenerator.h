#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"
#include "sdk/foundation/collections/OrderedMap.h"

namespace Velmora::Serialization::Json {

struct SchemaTypes {
    static constexpr std::string_view Object = "object";
    static constexpr std::string_view Array = "array";
    static constexpr std::string_view Enum = "enum";
    static constexpr std::string_view String = "string";
    static constexpr std::string_view Decimal = "decimal";
    static constexpr std::string_view Boolean = "boolean";
    static constexpr std::string_view Integer = "integer";
};

struct SchemaFieldDefinition {
    std::string title;
    // What the field may hold, as types and as keys of Schema::types.
    std::vector<const engine::Type*> possibleTypes;
    std::vector<std::string> possibleTypesId;
    const engine::Field* fieldInfo = nullptr;
    bool hideInInspector = false;
    bool isGeneric = false;
};

struct SchemaTypeDefinition {
    virtual ~SchemaTypeDefinition() = default;

    std::string type;  // one of SchemaTypes
    std::string assemblyType;
};

struct ArraySchemaTypeDefinition : SchemaTypeDefinition {
    SchemaFieldDefinition element;
};

struct ComplexSchemaTypeDefinition : SchemaTypeDefinition {
    OrderedMap<std::string, SchemaFieldDefinition> properties;
};

struct EnumSchemaTypeDefinition : SchemaTypeDefinition {
    std::string insertType;
    // From the text shown to the text inserted.
    OrderedMap<std::string, std::string> values;
};

// Some named fields, and every type that can be reached from them. The lookups give null for what is not there.
struct Schema {
    const SchemaTypeDefinition* GetTypeDefinition(const engine::Type& type) const;
    const SchemaTypeDefinition* GetTypeDefinitionForRef(std::string_view reference) const;
    const SchemaFieldDefinition* GetFieldDefinition(std::string_view fieldName, const engine::Type& ownerType) const;

    OrderedMap<std::string, SchemaFieldDefinition> fields;
    OrderedMap<std::string, std::shared_ptr<SchemaTypeDefinition>> types;
};

// Describes configuration types for the tools that edit configuration.
class JsonSchemaGenerator {
public:
    static Schema Generate(const engine::Type& type);
    static Schema Generate(const OrderedMap<std::string, const engine::Type*>& types);
    // "int", "List<string>", "float[]", or a full name.
    static std::string GetTypeRefForType(const engine::Type& type);
};

}  // namespace Velmora::Serialization::Json
