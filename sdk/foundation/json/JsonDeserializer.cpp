/*
 * Turns a property tree into a live object by recursion. ObjectReader::Read makes an instance,
 * chooses a way to fill it by the kind of its type, and calls itself for child trees, while leaf
 * texts go through ReadLeaf. One reader serves a whole call, so nested objects share its arguments
 * and field cache.
 */
#include "sdk/foundation/json/JsonDeserializer.h"

#include <any>
#include <map>

#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/json/JsonScalars.h"
#include "sdk/foundation/json/JsonSerializer.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Serialization::Json {
namespace {

using engine::Field;
using engine::Type;
using engine::TypeKind;
using engine::TypeOf;
using engine::Value;
using Tree = PropertyTree::Tree;

Value GetSerializedValue(const Type& type, std::string_view text, std::string_view fieldName, JsonObjectType kind) {
    const ParsedScalar parsed = TryParseValueType(type, text, kind);
    // Logged before Require(), so the field and its text are on record even if that throws.
    if (!parsed.succeeded)
        Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", fieldName, text);
    return parsed.Require();
}

Value ReadLeaf(const Type& type, const PropertyTree::Property& leaf, std::string_view fieldName) {
    return GetSerializedValue(type, leaf->Value(), fieldName, JsonProperty::KindOf(*leaf));
}

// Text from outside may choose among the requested type's subclasses, and nothing else.
const Type& RecordedType(const Type& requested, const PropertyTree& tree) {
    const auto name = tree.GetProperty(JsonSerializer::EncodedTypeKey);
    const Type* recorded = name ? ReflectionUtility::GetTypeIncludingFormerNames(name->Value()) : nullptr;
    // A missing, unknown or unrelated name falls back to the requested type. If Shape is
    // requested, a recorded subclass Circle is used, but a recorded class outside Shape is not.
    return recorded && recorded->IsA(requested) ? *recorded : requested;
}

class ObjectReader {
public:
    explicit ObjectReader(DeserializationArgs args) : args_(std::move(args)) {}

    Value Read(const Type& requested, const Tree& tree) {
        // These two requests are settled before an instance is made, because the tree alone
        // decides the result.
        if (requested == TypeOf<PropertyTree>()) return Value::Shared(tree);
        if (requested == TypeOf<std::any>()) return Value::Holding(ReadUntyped(tree));

        const Value instance = ReflectionUtility::CreateInstance(&RecordedType(requested, *tree));
        // The instance may be of a recorded subclass, so the choices below must use its type and
        // not the requested one.
        const Type& type = instance.GetType();
        // Tested first, so a class that converts itself bypasses the field reading and the
        // callback below.
        if (auto* custom = instance.As<ICustomJsonSerialization>()) {
            custom->Deserialize(tree);
        } else if (type.Kind() == TypeKind::Pointer || type.Kind() == TypeKind::Optional) {
            // A pointer has no level of its own in the tree. The same tree is read again for the
            // element type, where a recorded class name is matched against the class pointed to.
            instance.SetTarget(Read(*type.Element(), tree));
        } else if (type.Kind() == TypeKind::List && !type.AllAttributes().Has<SerializeToJsonDirectlyAttribute>()) {
            type.IsFixedLength() ? ReadArray(instance, *tree) : ReadList(instance, *tree);
        } else {
            type.Kind() == TypeKind::Map ? ReadDictionary(instance, *tree) : ReadFields(instance, *tree);
            // Nested objects were finished inside the read above, so inner callbacks run before
            // outer ones.
            if (auto* callback = instance.As<IDeserializationCallback>()) callback->OnDeserialization();
        }
        return instance;
    }

private:
    std::any ReadUntyped(const Tree& tree) {
        if (!tree->HasSequentialLayout) {
            std::map<std::string, std::any> entries;
            // The map is filled through the Value, which must refer to this local and not to a
            // copy.
            ReadDictionary(Value::Of(entries), *tree);
            return entries;
        }
        // Sized beforehand, since ReadArray only assigns to existing slots. [1,{"a":2},3] has two
        // properties and one child tree, hence three slots.
        std::vector<std::any> items(tree->Properties().size() + tree->PropertyTrees().size());
        ReadArray(Value::Of(items), *tree);
        return items;
    }

    // By index, where a list is read scalars first.
    void ReadArray(const Value& array, const PropertyTree& tree) {
        const Type& element = *array.GetType().Element();
        for (std::size_t i = 0; i < array.Count(); ++i) {
            const std::string key = std::to_string(i);
            // A slot whose index has no entry keeps its initial value, and entries beyond the
            // array's length are ignored.
            if (const auto leaf = tree.GetProperty(key)) array.SetAt(i, ReadLeaf(element, leaf, ""));
            if (const Tree child = tree.GetPropertyTree(key)) array.SetAt(i, Read(element, child));
        }
    }

    void ReadList(const Value& list, const PropertyTree& tree) {
        const Type& element = *list.GetType().Element();
        // Keys are not used, so gaps close up: [1,,2] has the keys 0 and 2 but appends two items.
        // The index serves only the log text.
        for (int index = 0; const auto& [key, leaf] : tree.Properties()) {
            list.Append(ReadLeaf(element, leaf, engine::Format("array[{0}]", index++)));
        }
        for (const auto& [key, child] : tree.PropertyTrees()) list.Append(Read(element, child));
    }

    void ReadDictionary(const Value& dictionary, const PropertyTree& tree) {
        const Type& type = dictionary.GetType();
        const auto store = [&](const std::string& key, const Value& value) {
            // JSON keys are always quoted, hence the String kind; a map with integer keys still
            // gets 7 from "7".
            dictionary.Slot(GetSerializedValue(*type.Key(), key, "key", JsonObjectType::String)).Assign(value);
        };
        for (const auto& [key, leaf] : tree.Properties()) store(key, ReadLeaf(*type.Element(), leaf, "value"));
        for (const auto& [key, child] : tree.PropertyTrees()) store(key, Read(*type.Element(), child));
    }

    void ReadFields(const Value& object, const PropertyTree& tree) {
        for (const auto& [key, leaf] : tree.Properties()) {
            const Field* field = GetFieldForKey(key, object.GetType());
            if (!field) continue;
            // Only fields get this treatment. In lists and maps the text null goes straight to
            // ReadLeaf.
            const bool isNone = leaf->Value() == "null" && args_.stringNullTreatment == StringNullTreatment::Default;
            field->Set(object, isNone ? field->type->Create() : ReadLeaf(*field->type, leaf, field->name));
        }
        for (const auto& [key, child] : tree.PropertyTrees()) {
            if (const Field* field = GetFieldForKey(key, object.GetType()))
                field->Set(object, Read(*field->type, child));
        }
    }

    const Field* GetFieldForKey(std::string_view key, const Type& type) {
        const auto [cached, isNew] = args_.fieldCache.try_emplace(&type);
        // Runs once for each type in a call; later lookups, also from nested objects, find the
        // list filled.
        if (isNew) cached->second = JsonUtility::GetSerializableFields(type);

        // Real names are tried on all fields before any alias, so the key "b" reaches the field b
        // even if an earlier field has the alias "b".
        for (const Field* field : cached->second) {
            if (field->name == key) return field;
        }
        for (const Field* field : cached->second) {
            const auto* alias = field->attributes.Find<SerializeToJsonAsAttribute>();
            if (alias && alias->Alias == key) return field;
            for (const auto* former : field->attributes.FindAll<FormerlySerializedAsAttribute>()) {
                if (former->OldName == key) return field;
            }
        }
        return nullptr;
    }

    DeserializationArgs args_;
};

}  // namespace

Value JsonDeserializer::DeserializeFromPropertyTree(const Type& type, const Tree& tree, DeserializationArgs args) {
    if (tree) return ObjectReader(std::move(args)).Read(type, tree);
    Exceptions::Throw(ArgumentException("Property tree cannot be null. Parameter name: propertyTree"));
    // Reached only if Throw returns; the caller then gets an empty Value.
    return {};
}

}  // namespace Velmora::Serialization::Json
