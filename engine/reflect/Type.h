#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/Attributes.h"

namespace engine {

class Type;
class Value;

enum class TypeKind {
    Bool,
    Char,
    Integer,
    Float,
    String,
    Enum,
    List,      // vector, List, array, set
    Map,       // map, unordered_map
    Optional,  // optional
    Pointer,   // shared_ptr
    Ref,       // Ref
    Event,     // Delegate
    Class,
};

namespace detail {

class TypeDescriber;
using TypeGetter = const Type& (*)();
using EventListener = std::function<void(const Value& argument)>;

// The bytes of a member pointer or of a lambda without captures.
struct Callable {
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

// What the compiler knows of a type, as plain data. An operation that the type lacks is null.
struct TypeOps {
    const std::type_info* id = nullptr;
    TypeKind kind = TypeKind::Class;
    std::size_t size = 0;
    bool isSigned = false;
    bool isAbstract = false;
    bool isPolymorphic = false;
    bool isFixedLength = false;
    bool hasAddressableItems = true;
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    void (*describe)(Type&) = nullptr;

    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    std::shared_ptr<void> (*adopt)(void*) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    Object* (*toObject)(void*) = nullptr;
    void* (*mostDerived)(void*, const std::type_info*& id) = nullptr;

    std::size_t (*count)(void*) = nullptr;
    void (*clear)(void*) = nullptr;
    void* (*at)(void*, std::size_t index) = nullptr;
    void (*put)(void*, std::size_t index, void* movedItem) = nullptr;
    void (*visit)(void*, void* context, void (*visitor)(void* context, void* key, void* value)) = nullptr;
    void* (*slot)(void*, const void* key) = nullptr;
    std::shared_ptr<void> (*share)(void*) = nullptr;
    void (*point)(void*, const std::shared_ptr<void>& owner, void* target) = nullptr;

    const std::type_info* referentId = nullptr;
    bool refersToAssets = false;
    Object* (*referent)(void*) = nullptr;
    bool (*refer)(void*, Object*) = nullptr;
    void (*listen)(void*, EventListener) = nullptr;
};

}  // namespace detail

// A described data member, or a property that is read and written through functions.
class Field {
public:
    std::string name;
    const Type* type = nullptr;
    const Type* owner = nullptr;  // the class that declares it
    Attributes attributes;

    bool IsProperty() const { return offset_ < 0; }
    bool IsReadable() const { return !IsProperty() || get_; }
    bool IsPublic() const { return !attributes.Has<Private>(); }

    // The member itself; for a property, a copy of its value.
    Value Get(const Value& object) const;
    void Set(const Value& object, const Value& value) const;

private:
    friend detail::TypeDescriber;

    std::ptrdiff_t offset_ = -1;
    detail::Callable getter_, setter_;
    void (*get_)(const detail::Callable&, void* self, void* result) = nullptr;
    void (*set_)(const detail::Callable&, void* self, void* value) = nullptr;
};

// A described member function.
class Method {
public:
    std::string name;
    const Type* owner = nullptr;
    std::vector<const Type*> parameters;
    bool returnsNothing = true;
    bool isRoutine = false;
    Attributes attributes;

    bool IsPublic() const { return !attributes.Has<Private>(); }

    // Drops the result. A routine is started on its component, under the method's name.
    void Invoke(const Value& object, std::span<const Value> arguments) const;
    void Invoke(const Value& object) const;

private:
    friend detail::TypeDescriber;

    detail::Callable function_;
    void (*invoke_)(const Method&, const detail::Callable&, void* self, void* const* arguments) = nullptr;
};

// The description of a C++ type at run time. There is one for each type (see TypeOf), and it never changes.
class Type {
public:
    struct EnumMember {
        std::string name;
        long long number;
    };

    explicit Type(const detail::TypeOps& ops);
    bool operator==(const Type& other) const { return this == &other; }

    // The description of a type that TypeOf has been asked for, or null.
    static const Type* Find(const std::type_info& id);

    // Names. The full one has dots: "Velmora.Config.ConfigNode".
    const std::string& FullName() const { return Details().name; }
    std::string_view Name() const;
    const std::type_info& Id() const { return *ops_.id; }

    // What sort of type it is.
    TypeKind Kind() const { return ops_.kind; }
    bool IsScalar() const { return Kind() <= TypeKind::Enum; }
    bool IsNumber() const { return Kind() == TypeKind::Integer || Kind() == TypeKind::Float; }
    bool IsAbstract() const { return ops_.isAbstract || Details().isAbstract; }
    bool IsSigned() const { return ops_.isSigned; }
    bool IsPolymorphic() const { return ops_.isPolymorphic; }
    bool IsFixedLength() const { return ops_.isFixedLength; }
    std::size_t Size() const { return ops_.size; }
    // An abstract class named like IService.
    bool IsInterface() const;
    // Of a list, a map (its values), an optional or a pointer; of an event, its first argument. Otherwise null.
    const Type* Element() const { return ops_.element ? &ops_.element() : nullptr; }
    const Type* Key() const { return ops_.key ? &ops_.key() : nullptr; }

    // Inheritance.
    std::vector<const Type*> Bases() const;
    // True for the type itself and for its described bases and interfaces, however far up.
    bool IsA(const Type& base) const;
    // The address of an instance's base, or null if it has no such base.
    void* Cast(void* instance, const Type& base) const;

    // Members and attributes: the type's own first, then those of its bases.
    const std::vector<Field>& Fields() const { return Details().fields; }
    const std::vector<Method>& Methods() const { return Details().methods; }
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name, std::size_t parameterCount = 0) const;
    const Attributes& AllAttributes() const { return Details().allAttributes; }
    const Attributes& OwnAttributes() const { return Details().ownAttributes; }
    const std::vector<EnumMember>& EnumMembers() const { return Details().enumMembers; }
    // The components that a node in a file gains along with this one.
    const std::vector<const Type*>& RequiredComponents() const { return Details().required; }

    // Instances. Throws if no constructor takes the arguments.
    bool IsCreatable() const { return ops_.create && !IsAbstract(); }
    Value Create() const;
    Value Create(std::span<const Value> arguments) const;
    // For a class derived from Object that something else is to own.
    std::unique_ptr<Object> CreateObject() const;

    // For Value and the loader.
    const detail::TypeOps& Ops() const { return ops_; }

private:
    friend detail::TypeDescriber;

    struct Base {
        const Type* type;
        void* (*cast)(void*);
    };
    struct Constructor {
        std::vector<const Type*> parameters;
        void* (*create)(void* const* arguments);
    };
    struct Description {
        std::string name;
        bool isAbstract = false;
        std::vector<Base> bases;
        std::vector<Constructor> constructors;
        std::vector<Field> fields;
        std::vector<Method> methods;
        std::vector<EnumMember> enumMembers;
        std::vector<const Type*> required;
        Attributes ownAttributes, allAttributes;
    };

    // Described on first use, so that types can mention each other.
    const Description& Details() const;
    void Describe();
    void Inherit(const Description& base);
    Value Adopt(void* instance) const;

    detail::TypeOps ops_;
    mutable std::once_flag described_;
    Description details_;
};

// Defined in TypeBuilder.h.
template <class T>
const Type& TypeOf();

}  // namespace engine
