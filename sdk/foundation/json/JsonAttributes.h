#pragma once

#include <memory>
#include <string>

// What a class says in its Describe to steer its JSON form. Every described field takes part, unless it is an event,
// a Ref, or marked engine::Private or engine::NotSerialized. Interfaces count only if they are listed as bases.
namespace Velmora {

class PropertyTree;

// On a field that is written from the root object's generic data rather than from its live value.
struct GenericObjectAttribute {};

namespace Serialization::Json {

// On a field: it never takes part, or it does although it is private or not serialised.
struct DontSerializeToJsonAttribute {};
struct SerializeToJsonAttribute {};
// On a field: written under the alias, and read from either name.
struct SerializeToJsonAsAttribute {
    std::string Alias;
};
// On a field: also read from the name that it used to have.
struct FormerlySerializedAsAttribute {
    std::string OldName;
};
// On a field or an enumeration: numbers and Booleans are quoted, and enumerators written by name.
struct SerializeToJsonAsStringAttribute {};
// On a class that is a list: written as an object with its fields.
struct SerializeToJsonDirectlyAttribute {};
// On a field or a class: the object's own class is recorded with it.
struct EncodeInstanceTypeToJsonAttribute {};

// A class that converts itself.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
    virtual void Deserialize(const std::shared_ptr<PropertyTree>& tree) = 0;
};

// A class that wants to know when its fields have been read.
class IDeserializationCallback {
public:
    virtual ~IDeserializationCallback() = default;
    virtual void OnDeserialization() = 0;
};

}  // namespace Serialization::Json
}  // namespace Velmora
