/*
 * Builds property trees of generic data, either from live objects through reflection or from the
 * flat legacy nodes. Live data enters through FillGenericDataForObject, which picks fields by
 * storage support; AddField and SerializeToGenericObject then call each other down to the scalars.
 * Legacy data is placed by path and expanded by following guid links. Both routes make nodes on
 * demand with ChildOf and use the same encoded keys for type and value.
 */
#include "sdk/foundation/json/GenericData.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/json/JsonParser.h"
#include "sdk/foundation/json/JsonScalars.h"
#include "sdk/foundation/json/JsonSerializer.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Serialization::Json {
namespace {

using engine::Type;
using engine::TypeKind;
using engine::Value;

// An existing child is reused, so repeated writes under one key merge into the same node.
PropertyTree& ChildOf(PropertyTree& parent, const std::string& key) {
    PropertyTree::Tree& child = parent.PropertyTrees()[key];
    if (!child) child = std::make_shared<PropertyTree>();
    return *child;
}

Value Unwrap(const Value& value) {
    // Comparing addresses tells a holder from a plain type. An empty value ends the recursion, so
    // the result may be empty and callers must test it.
    const bool isHolder = value && &ReflectionUtility::GetUnderlyingType(value.GetType()) != &value.GetType();
    return isHolder ? Unwrap(value.Target()) : value;
}

void AddField(PropertyTree& parent, const engine::Field& field, const Value& object) {
    // Removing the old child first keeps stale data from outliving a field that has become null.
    parent.RemovePropertyTree(field.name);
    if (const Value value = Unwrap(field.Get(object))) {
        GenericDataBuilder::SerializeToGenericObject(ChildOf(parent, field.name), value);
    } else if (ReflectionUtility::IsListOrArray(ReflectionUtility::GetUnderlyingType(*field.type))) {
        Log::Warning("Array is null");
    }
}

void Convert(PropertyTree& into, const GenericObjectNode& node, const std::vector<GenericObjectNode>& all, int depth) {
    if (!node.type.empty()) into.AddOrUpdateProperty(JsonSerializer::EncodedTypeKey, node.type);
    if (!node.value.empty()) into.AddOrUpdateProperty(JsonSerializer::EncodedValueKey, node.value);
    // Guid links can form a loop, such as A listing B and B listing A. The node at the limit still
    // gets its type and value, but no children.
    if (depth == JsonParser::kMaxDepth) return;
    for (const GenericObjectNodeChild& child : node.children) {
        const auto found = std::ranges::find(all, child.propertyGuid, &GenericObjectNode::propertyGuid);
        if (found != all.end()) Convert(ChildOf(into, child.name), *found, all, depth + 1);
    }
}

}  // namespace

SerializationSupport GenericDataBuilder::GetSerializationSupport(const Type& type) {
    using enum SerializationSupport;
    switch (type.Kind()) {
        case TypeKind::Event: return None;
        case TypeKind::Map: return type.Key()->IsScalar() ? CoreGeneric : None;
        case TypeKind::Optional:
        case TypeKind::Pointer: return GetSerializationSupport(*type.Element());
        case TypeKind::List: {
            const SerializationSupport ofItems = GetSerializationSupport(*type.Element());
            // For a list of lists of a concrete class, the inner list yields Engine and the outer
            // one CoreGeneric.
            return ofItems == Engine && type.Element()->Kind() == TypeKind::List ? CoreGeneric : ofItems;
        }
        default: return type.IsAbstract() ? CoreGeneric : Engine;
    }
}

void GenericDataBuilder::FillGenericDataForObject(IGenericDataProvider& provider, const Value& object,
                                                  PropertyTree& parent) {
    for (const engine::Field* field : JsonUtility::GetSerializableFields(object.GetType())) {
        // Only the object's own fields are filtered by support; below them,
        // SerializeToGenericObject takes in every serializable field.
        if (GetSerializationSupport(*field->type) == SerializationSupport::CoreGeneric)
            AddField(parent, *field, object);
    }
    provider.MarkDirty();
}

void GenericDataBuilder::SerializeToGenericObject(PropertyTree& node, const Value& value) {
    const auto addItem = [&](const std::string& key, const Value& item) {
        // The child is made before the null test, so [a, null, c] still has nodes 0, 1 and 2, with
        // 1 empty.
        PropertyTree& child = ChildOf(node, key);
        if (const Value target = Unwrap(item)) return SerializeToGenericObject(child, target);
        Log::Warning("Array element is null");
    };

    const Type& type = value.GetType();
    if (IsJsonScalar(type)) {
        node.AddOrUpdateProperty(JsonSerializer::EncodedValueKey, ObjectValueToString(value));
    } else if (type.Kind() == TypeKind::List) {
        for (std::size_t i = 0; i < value.Count(); ++i) addItem(std::to_string(i), value.At(i));
    } else if (type.Kind() == TypeKind::Map) {
        for (const auto& [key, item] : value.Entries()) addItem(ObjectValueToString(key), item);
    } else {
        node.AddOrUpdateProperty(JsonSerializer::EncodedTypeKey, ReflectionUtility::GetAssemblyQualifiedName(type));
        for (const engine::Field* field : JsonUtility::GetSerializableFields(type)) AddField(node, *field, value);
    }
}

PropertyTree::Tree LegacyGenericDataConverter::ConvertLegacyGenericDataToContainer(
    const ILegacyGenericDataProvider& provider) {
    const auto root = std::make_shared<PropertyTree>();
    for (const GenericObjectNode& node : provider.RootGenericObjects()) {
        PropertyTree* place = root.get();
        // Dropping empty pieces makes "/a//b" lead to a and then b, and leaves an empty path at
        // the root.
        for (const std::string& step : engine::Split(node.path, '/', engine::EmptyPieces::Drop))
            place = &ChildOf(*place, step);
        Convert(*place, node, provider.GenericObjects(), 0);
    }
    return root;
}

}  // namespace Velmora::Serialization::Json
