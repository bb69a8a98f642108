/*
 * Describes types as a schema: a table of type definitions, keyed by reference strings, and the
 * field definitions that point into it. DefineField works out which types a field may hold and has
 * DefineType add those that are not in the table yet; lists and objects call DefineField again for
 * their elements and members. The recursion ends because a type is entered in the table before its
 * content is examined. Everything that looks up a definition must build its key with
 * GetTypeRefForType.
 */
#include "sdk/foundation/json/schema/JsonSchemaGenerator.h"

#include "sdk/foundation/json/JsonAttributes.h"
#include "sdk/foundation/json/JsonUtility.h"
#include "sdk/foundation/json/schema/JsonSchemaAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Serialization::Json {
namespace {

using engine::Field;
using engine::Type;
using engine::TypeKind;

// Keeps a reference to the schema it fills, so the schema must outlive it.
class SchemaBuilder {
public:
    explicit SchemaBuilder(Schema& schema) : schema_(schema) {}

    // Also defines every type that the field may hold. The field is null at the top.
    SchemaFieldDefinition DefineField(const Type& declared, const Field* field) {
        const Type& type = ReflectionUtility::GetUnderlyingType(declared);
        SchemaFieldDefinition definition{.possibleTypes = {&type}, .fieldInfo = field};
        if (field) {
            const auto* title = field->attributes.Find<JsonSchema::JsonTitleAttribute>();
            if (title) definition.title = title->Title;
            definition.hideInInspector = !field->IsPublic();
            // An abstract type cannot be the type of an actual object, so such a field is generic
            // even without the attribute.
            definition.isGeneric = field->attributes.Has<GenericObjectAttribute>() || type.IsAbstract();
        }
        // A list is one type; the choice lies with its elements.
        if (definition.isGeneric && type.Kind() == TypeKind::Class)
            definition.possibleTypes = ReflectionUtility::GetInheritingTypes(type);

        for (const Type* possible : definition.possibleTypes) {
            // The reference stays valid during DefineType, which adds to the schema and to other
            // definitions but not to this list.
            const std::string& reference =
                definition.possibleTypesId.emplace_back(JsonSchemaGenerator::GetTypeRefForType(*possible));
            if (!schema_.types.contains(reference)) DefineType(*possible, field);
        }
        return definition;
    }

private:
    // Entered before it is filled, so that a type which contains itself finds it.
    template <class Definition = SchemaTypeDefinition>
    Definition& Insert(const Type& type, std::string_view schemaType) {
        // Each definition has its own allocation, so the returned reference holds while the
        // recursion adds more types to the table.
        const auto definition = std::make_shared<Definition>();
        definition->type = schemaType;
        definition->assemblyType = type.FullName();
        schema_.types[JsonSchemaGenerator::GetTypeRefForType(type)] = definition;
        return *definition;
    }

    void DefineType(const Type& type, const Field* field) {
        switch (type.Kind()) {
            case TypeKind::String:
            case TypeKind::Char: Insert(type, SchemaTypes::String); break;
            case TypeKind::Float: Insert(type, SchemaTypes::Decimal); break;
            case TypeKind::Bool: Insert(type, SchemaTypes::Boolean); break;
            case TypeKind::Enum: DefineEnum(type); break;
            case TypeKind::List: DefineArray(type, field); break;
            case TypeKind::Integer:
                // One-byte integers are described as objects, in line with GetTypeRefForType,
                // which gives them their full name instead of a short one.
                if (type.Size() == 1) return DefineObject(type);
                Insert(type, SchemaTypes::Integer);
                break;
            case TypeKind::Map:
            case TypeKind::Class: DefineObject(type); break;
            // Nothing is entered here, yet the field keeps the reference. Looking it up gives
            // null, and each further field of the type logs again.
            default: Log::Error("UNKNOWN TYPE");
        }
    }

    void DefineEnum(const Type& type) {
        auto& definition = Insert<EnumSchemaTypeDefinition>(type, SchemaTypes::Enum);
        // Values are inserted as numbers, which is how JsonSerializer writes an enumeration that
        // is not marked for strings. The table maps each name to its number as text.
        definition.insertType = SchemaTypes::Integer;
        for (const auto& member : type.EnumMembers()) definition.values[member.name] = std::to_string(member.number);
    }

    void DefineArray(const Type& type, const Field* field) {
        auto& definition = Insert<ArraySchemaTypeDefinition>(type, SchemaTypes::Array);
        // The element is defined with the list's own field, so an attribute on the list decides
        // whether its elements are generic.
        definition.element = DefineField(*type.Element(), field);
    }

    void DefineObject(const Type& type) {
        auto& definition = Insert<ComplexSchemaTypeDefinition>(type, SchemaTypes::Object);
        // Keyed by the field's own name, not by its JSON alias; GetFieldDefinition has to be asked
        // with the same name.
        for (const Field* field : JsonUtility::GetSerializableFields(type))
            definition.properties[field->name] = DefineField(*field->type, field);
    }

    Schema& schema_;
};

}  // namespace

const SchemaTypeDefinition* Schema::GetTypeDefinition(const Type& type) const {
    return GetTypeDefinitionForRef(JsonSchemaGenerator::GetTypeRefForType(type));
}

const SchemaTypeDefinition* Schema::GetTypeDefinitionForRef(std::string_view reference) const {
    const auto* found = types.Find(reference);
    // The pointer belongs to the schema, so it must not be used after the schema is gone.
    return found ? found->get() : nullptr;
}

const SchemaFieldDefinition* Schema::GetFieldDefinition(std::string_view fieldName, const Type& ownerType) const {
    // The cast gives null both for an unknown type and for one that is not described as an object,
    // so either has no fields.
    const auto* owner = dynamic_cast<const ComplexSchemaTypeDefinition*>(GetTypeDefinition(ownerType));
    return owner ? owner->properties.Find(fieldName) : nullptr;
}

Schema JsonSchemaGenerator::Generate(const Type& type) {
    return Generate({{std::string(type.Name()), &type}});
}

Schema JsonSchemaGenerator::Generate(const OrderedMap<std::string, const Type*>& types) {
    Schema schema;
    // Each name gets a builder of its own, but they share one schema, so a type used under several
    // names is defined once.
    for (const auto& [name, type] : types) schema.fields[name] = SchemaBuilder(schema).DefineField(*type, nullptr);
    return schema;
}

// Wrappers are removed first, so a type and a pointer to it share one definition. Signedness and
// size name an integer: an unsigned one of four bytes is "uint".
std::string JsonSchemaGenerator::GetTypeRefForType(const Type& declared) {
    const Type& type = ReflectionUtility::GetUnderlyingType(declared);
    if (type.Kind() == TypeKind::Char) return "char";
    if (type.Kind() == TypeKind::Integer && type.Size() > 1) {
        return engine::Concat(type.IsSigned() ? "" : "u", type.Size() == 2   ? "short"
                                                          : type.Size() == 4 ? "int"
                                                                             : "long");
    }
    // Built from the inside out: a list of lists of int gives "List<List<int>>". A fixed-length
    // array of int gives "int[]" and so gets a definition apart from "List<int>".
    if (type.Kind() == TypeKind::List)
        return engine::Format(type.IsFixedLength() ? "{0}[]" : "List<{0}>", GetTypeRefForType(*type.Element()));
    return type.FullName();
}

}  // namespace Velmora::Serialization::Json
