/*
 * Builds JSON text by walking a reflected value and appending to one string. Serialize settles
 * where generic data comes from and starts a Writer, whose WriteValue unwraps pointers, optionals
 * and std::any before it chooses a form by type. Fields marked GenericObjectAttribute leave that
 * path: their content is taken from the data provider's tree, found by a slash-separated path of
 * field names and list indexes, and written by the WriteGeneric methods. Those follow the declared
 * types, since there is no live object to inspect.
 */
#include "sdk/foundation/json/JsonSerializer.h"

#include <any>
#include <map>

#include "sdk/foundation/json/GenericData.h"
#include "sdk/foundation/json/JsonParser.h"
#include "sdk/foundation/json/JsonScalars.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Serialization::Json {
namespace {

using engine::Field;
using engine::Type;
using engine::TypeKind;
using engine::Value;
using Tree = PropertyTree::Tree;

template <class Attribute>
bool Has(const Field* field) {
    return field && field->attributes.Has<Attribute>();
}

// An abstract declared type does not tell which class was written, so the name has to go along.
// For a list the element type decides, because WriteGeneric hands the list's field on to its
// elements. WriteList passes no field, so there just the attribute on the element's own type
// counts.
bool ShouldEncodeInstanceType(const Field* field, const Type& type) {
    if (type.AllAttributes().Has<EncodeInstanceTypeToJsonAttribute>()) return true;
    if (Has<EncodeInstanceTypeToJsonAttribute>(field) || Has<GenericObjectAttribute>(field)) return true;
    if (!field) return false;
    const Type& declared = ReflectionUtility::GetUnderlyingType(*field->type);
    return (declared.Kind() == TypeKind::List ? ReflectionUtility::GetUnderlyingType(*declared.Element()) : declared)
        .IsAbstract();
}

// The alias affects the output alone. Paths and lookups in generic data go by the field's own
// name.
std::string_view KeyOf(const Field& field) {
    const auto* alias = field.attributes.Find<SerializeToJsonAsAttribute>();
    return alias ? alias->Alias : field.name;
}

template <class... Types>
Value ContentAmong(const std::any& any) {
    // any_cast matches one exact type, so at most one of the distinct Types hits, and the steps
    // after it keep what was found.
    Value content;
    ((content = std::any_cast<Types>(&any) ? Value::Of(*std::any_cast<Types>(&any)) : content), ...);
    return content;
}

// A std::any gives up its content only to those who guess the type. Anything else goes in as an engine::Value.
Value ContentOf(const std::any& any) {
    if (const auto* value = std::any_cast<Value>(&any)) return *value;
    if (const auto* text = std::any_cast<const char*>(&any)) return Value::Holding<std::string>(*text);
    const Value content =
        ContentAmong<std::string, bool, int, unsigned, long, unsigned long, long long, float, double, Tree,
                     std::vector<std::string>, std::vector<std::any>, std::map<std::string, std::string>,
                     std::map<std::string, std::any>, OrderedMap<std::string, std::any>>(any);
    // An empty any passes silently, an unlisted type is logged. Both return an empty value, which
    // WriteValue hands to WriteNone.
    if (!content && any.has_value())
        Log::ErrorFormat("Unable to parse object {0} of type {1} with key {2}", "", any.type().name(), "");
    return content;
}

// Serves one call of Write, which moves the text out. Commas are not tracked in a flag: BeginItem
// reads the need for one from the last character written, so each member or element must be
// started through BeginMember or BeginItem.
class Writer {
public:
    explicit Writer(JsonSerializationArgs args) : args_(std::move(args)) {}

    std::string Write(const Value& value, std::string_view key) {
        if (!key.empty()) BeginMember(key);
        WriteValue(value, nullptr, args_.currentPath);
        return std::move(json_);
    }

private:
    // Paths matter only to generic data, so without it they cost nothing.
    std::string GoDeeper(const std::string& path, std::string_view step) const {
        // Index 2 of the field "items" at the root gives "items/2".
        return !args_.dataProvider ? std::string() : path.empty() ? std::string(step) : engine::Concat(path, "/", step);
    }

    void BeginItem() {
        // A text that ends in a brace cannot mislead this test, as its closing quote is what
        // stands last.
        if (!json_.empty() && json_.back() != '{' && json_.back() != '[') json_ += ',';
    }

    void BeginMember(std::string_view key) {
        BeginItem();
        AppendQuoted(json_, key);
        json_ += ':';
    }

    // The order of the tests matters. Wrappers come off first and keep the field, so its
    // attributes still apply to the content. Custom serialization is asked before maps and lists,
    // so a container that implements it is written its own way; its result is written without the
    // field. A list marked SerializeToJsonDirectlyAttribute falls through to WriteObject and is
    // written by its fields.
    void WriteValue(const Value& value, const Field* field, const std::string& path) {
        if (!value) return WriteNone(field, path);
        const Type& type = value.GetType();
        if (type.Kind() == TypeKind::Pointer || type.Kind() == TypeKind::Optional)
            return WriteValue(value.Target(), field, path);
        if (const auto* any = value.As<std::any>()) return WriteValue(ContentOf(*any), field, path);
        if (IsJsonScalar(type)) return WriteScalar(value, field);
        if (const auto* tree = value.As<PropertyTree>()) return JsonParser::AppendJson(json_, *tree);
        if (const auto* custom = value.As<ICustomJsonSerialization>())
            return WriteValue(Value::Shared(custom->Serialize()), nullptr, path);
        if (type.Kind() == TypeKind::Map) return WriteDictionary(value, path);
        if (type.Kind() == TypeKind::List && !type.AllAttributes().Has<SerializeToJsonDirectlyAttribute>())
            return WriteList(value, path);
        WriteObject(value, field, path);
    }

    void WriteNone(const Field* field, const std::string& path) {
        // An empty field may still have content in the generic data. Elements of lists and
        // dictionaries come without a field and are written as null.
        if (args_.dataProvider && field && args_.dataProvider->GetGenericData(path)) {
            WriteGeneric(args_.dataProvider->GetGenericData(path), *field->type, field, true);
        } else {
            json_ += "null";
        }
    }

    void WriteScalar(const Value& value, const Field* field) {
        const Type& type = value.GetType();
        const bool asString = Has<SerializeToJsonAsStringAttribute>(field) ||
                              type.AllAttributes().Has<SerializeToJsonAsStringAttribute>();
        // Dates and time spans are quoted here too: they pass IsJsonScalar without being scalar
        // types. An enumeration marked for strings takes this branch and is written by name,
        // whatever its size; unmarked it is written as its number.
        if (asString || type.Kind() == TypeKind::String || !type.IsScalar())
            return AppendQuoted(json_, ObjectValueToString(value));
        if (type.Kind() != TypeKind::Enum) {
            json_ += ObjectValueToString(value);
        } else if (type.Size() == sizeof(int)) {
            json_ += std::to_string(value.ToInteger());
        } else {
            throw InvalidOperationException(type.FullName() + " is not a 32-bit enumeration.");
        }
    }

    void WriteObject(const Value& object, const Field* field, const std::string& path) {
        const Type& type = object.GetType();
        json_ += '{';
        if (ShouldEncodeInstanceType(field, type)) {
            BeginMember(JsonSerializer::EncodedTypeKey);
            AppendQuoted(json_, ReflectionUtility::GetAssemblyQualifiedName(type));
        }
        for (const Field* member : JsonUtility::GetSerializableFields(type, args_.dontSerializeFieldAttributesTypes)) {
            const std::string memberPath = GoDeeper(path, member->name);
            // The member's own value is not looked at when it is generic. Each branch writes the
            // key itself, so a member left out for want of a provider leaves no key without a
            // value.
            if (!Has<GenericObjectAttribute>(member)) {
                BeginMember(KeyOf(*member));
                WriteValue(member->Get(object), member, memberPath);
            } else if (args_.dataProvider) {
                BeginMember(KeyOf(*member));
                WriteGeneric(args_.dataProvider->GetGenericData(memberPath), *member->type, member, true);
            } else {
                Log::ErrorFormat("Could not serialize generic data of the {0}", *member->type);
            }
        }
        json_ += '}';
    }

    void WriteList(const Value& list, const std::string& path) {
        json_ += '[';
        for (std::size_t i = 0; i < list.Count(); ++i) {
            BeginItem();
            WriteValue(list.At(i), nullptr, GoDeeper(path, std::to_string(i)));
        }
        json_ += ']';
    }

    void WriteDictionary(const Value& dictionary, const std::string& path) {
        if (const Type& keyType = *dictionary.GetType().Key(); !keyType.IsScalar()) {
            Log::ErrorFormat("Type {0} can't be used as a key in serialized dictionary!", keyType);
            // The key of this dictionary may already be written, so some value has to follow it.
            json_ += "null";
            return;
        }
        json_ += '{';
        for (const auto& [key, value] : dictionary.Entries()) {
            // Member names are always quoted, so a character key 'A' becomes "65" and an
            // enumerator key its name.
            BeginMember(ObjectValueToString(key));
            WriteValue(value, nullptr, path);
        }
        json_ += '}';
    }

    // From generic data. The node may be null.
    void WriteGeneric(const Tree& node, const Type& declared, const Field* field, bool encodesType) {
        // The declared type gives the shape, the node the content. Without a node a map or list
        // comes out empty, a scalar as its zero and an object as null. Elements follow the order
        // of the tree, and a list ignores their keys.
        const Type& type = ReflectionUtility::GetUnderlyingType(declared);
        if (IsJsonScalar(type)) return WriteGenericScalar(node, type, field);
        if (type.Kind() != TypeKind::Map && type.Kind() != TypeKind::List) {
            return WriteGenericObject(node, type, encodesType || ShouldEncodeInstanceType(field, type));
        }
        const bool isMap = type.Kind() == TypeKind::Map;
        json_ += isMap ? '{' : '[';
        for (const auto& [key, child] : node ? node->PropertyTrees() : OrderedMap<std::string, Tree>()) {
            isMap ? BeginMember(key) : BeginItem();
            WriteGeneric(child, *type.Element(), field, false);
        }
        json_ += isMap ? '}' : ']';
    }

    void WriteGenericScalar(const Tree& node, const Type& type, const Field* field) {
        const auto leaf = node ? node->GetProperty(JsonSerializer::EncodedValueKey) : nullptr;
        const std::string text = leaf ? leaf->Value() : "";
        // The code of a character is stored, which a single digit would not read back as.
        const Type& stored = type.Kind() == TypeKind::Char ? engine::TypeOf<int>() : type;
        const Value value = TryParseValueType(stored, text, JsonObjectType::String).value;
        // A missing or unreadable leaf is written as the type's zero rather than dropped. The
        // parser gives no value for an unknown enumerator, hence the fallback to a created one.
        WriteScalar(value ? value : stored.Create(), field);
    }

    void WriteGenericObject(const Tree& node, const Type& declared, bool encodesType) {
        const auto typeName = node ? node->GetProperty(JsonSerializer::EncodedTypeKey) : nullptr;
        // Where the type must be named but the data does not name it, the whole object becomes
        // null.
        if (!node || (encodesType && !typeName)) {
            json_ += "null";
            return;
        }
        json_ += '{';
        if (encodesType) {
            BeginMember(JsonSerializer::EncodedTypeKey);
            // The name goes out as it was recorded, even where it is a former name of the class.
            AppendQuoted(json_, typeName->Value());
        }
        // The recorded class may have more fields than the declared one. If it cannot be found,
        // the declared type's fields are used.
        const Type* recorded = typeName ? ReflectionUtility::GetTypeIncludingFormerNames(typeName->Value()) : nullptr;
        for (const Field* member : JsonUtility::GetSerializableFields(recorded ? *recorded : declared,
                                                                      args_.dontSerializeFieldAttributesTypes)) {
            // Unlike WriteObject, leaves out the fields for which the tree has no entry.
            if (const Tree child = node->GetPropertyTree(member->name)) {
                BeginMember(KeyOf(*member));
                WriteGeneric(child, *member->type, member, false);
            }
        }
        json_ += '}';
    }

    JsonSerializationArgs args_;
    std::string json_;
};

}  // namespace

// A provider given by the caller wins. Otherwise the root object is asked whether it is one,
// looking through a single pointer, since the interface belongs to the object and not to the
// pointer.
std::string JsonSerializer::Serialize(const Value& value, std::string_view key, JsonSerializationArgs args) {
    if (!args.dataProvider) {
        const bool isPointer = value && value.GetType().Kind() == TypeKind::Pointer;
        args.dataProvider = (isPointer ? value.Target() : value).As<IGenericDataProvider>();
    }
    return Writer(std::move(args)).Write(value, key);
}

}  // namespace Velmora::Serialization::Json
