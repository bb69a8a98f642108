#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "sdk/foundation/config/PropertyTree.h"

// Generic data is a tree that mirrors those fields of an object which an asset file cannot hold. An object's node has
// its type name and a child for each field, a scalar's node its value, and a collection's node a child for each item.
namespace Velmora::Serialization::Json {

class IGenericDataProvider {
public:
    virtual ~IGenericDataProvider() = default;

    virtual PropertyTree::Tree GenericData() = 0;
    virtual void MarkDirty() = 0;
    virtual void UpdateIfDirty() = 0;
    // Null if there is nothing at the path.
    virtual PropertyTree::Tree GetGenericData(std::string_view path) = 0;
    virtual PropertyTree::Tree GetOrCreateGenericData(std::string_view path) = 0;
};

// Who can store a value of some type: an asset file, only generic data, or nobody.
enum class SerializationSupport { Engine, CoreGeneric, None };

// Builds generic data from live objects, for the authoring tools.
class GenericDataBuilder {
public:
    static SerializationSupport GetSerializationSupport(const engine::Type& type);
    // Adds a child for each of the object's fields that needs one.
    static void FillGenericDataForObject(IGenericDataProvider& provider, const engine::Value& object,
                                         PropertyTree& parent);
    static void SerializeToGenericObject(PropertyTree& node, const engine::Value& value);
};

// The older, flat form of generic data.
struct GenericObjectNodeChild {
    std::string name;
    std::string propertyGuid;
};

struct GenericObjectNode {
    std::string propertyGuid;
    std::string path;
    std::string value;
    std::string type;
    std::vector<GenericObjectNodeChild> children;
};

class ILegacyGenericDataProvider {
public:
    virtual ~ILegacyGenericDataProvider() = default;
    virtual const std::vector<GenericObjectNode>& RootGenericObjects() const = 0;
    virtual const std::vector<GenericObjectNode>& GenericObjects() const = 0;
};

class LegacyGenericDataConverter {
public:
    static PropertyTree::Tree ConvertLegacyGenericDataToContainer(const ILegacyGenericDataProvider& provider);
};

}  // namespace Velmora::Serialization::Json
