/*
 * Fills a TypeOps table with captureless lambdas that take void pointers, so that Value can work
 * on an instance whose type it knows only at run time. MakeOps sets what types have in common and
 * then calls AddKindOps, where overload resolution picks the form for optionals, shared pointers,
 * Refs and Delegates, and the general form sorts the remaining types by their traits. An operation
 * that a type lacks stays unset, which callers must check before they call it. The lambdas cast
 * without checking, so the address must belong to exactly the type that the table was made for.
 */
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/reflect/Value.h"

// How each family of C++ types is reduced to a table of plain functions. Only TypeBuilder.h uses this.
namespace engine {

class Asset;
template <class... Args>
class Delegate;

namespace detail {

template <class T>
concept MapLike = requires { typename T::mapped_type; };
// Maps have a key_type as well, so they are ruled out first.
template <class T>
concept SetLike = !MapLike<T> && requires { typename T::key_type; };
template <class T>
concept GrowingList = requires(T list, typename T::value_type item) { list.push_back(std::move(item)); };
// The fill method tells a std::array from the containers that can grow.
template <class T>
concept FixedList = requires(T list, typename T::value_type item) { list.fill(item); };

template <class T>
constexpr void AddCopy(TypeOps& ops) {
    ops.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
}

template <class T>
constexpr void AddListOps(TypeOps& ops) {
    using Item = T::value_type;
    ops.kind = TypeKind::List;
    ops.element = &TypeOf<Item>;
    ops.isFixedLength = FixedList<T>;
    // Items of a set must not change in place, as that would break its order or hashing, and
    // std::vector<bool> has no bool objects to point to. Value::At hands out copies for both.
    ops.hasAddressableItems = !SetLike<T> && !std::is_same_v<Item, bool>;
    ops.count = [](void* list) -> std::size_t { return static_cast<T*>(list)->size(); };
    if constexpr (!FixedList<T>) ops.clear = [](void* list) { static_cast<T*>(list)->clear(); };
    // Steps from begin(), so an index costs linear time in containers without random access. The
    // index must be below the count.
    ops.at = [](void* list, std::size_t index) -> void* {
        const auto item = std::next(static_cast<T*>(list)->begin(), index);
        if constexpr (std::is_same_v<Item, bool>) {
            // The item may be a proxy without an address, so the result points to one of two
            // shared constants. It may be read but not written.
            static constexpr bool kBooleans[] = {false, true};
            return const_cast<bool*>(&kBooleans[*item ? 1 : 0]);
        } else {
            return const_cast<Item*>(std::addressof(*item));
        }
    };
    // Moves from `item`, so the caller must pass one that it can spare. A set ignores the index
    // and drops duplicates. A growing list appends when the index equals its size and overwrites
    // below that; a larger index is out of range, so Value::SetAt fills the gap first.
    ops.put = [](void* data, [[maybe_unused]] std::size_t index, void* item) {
        T& list = *static_cast<T*>(data);
        if constexpr (SetLike<T>) {
            list.insert(std::move(*static_cast<Item*>(item)));
        } else {
            if constexpr (GrowingList<T>) {
                if (index == static_cast<std::size_t>(list.size())) {
                    return list.push_back(std::move(*static_cast<Item*>(item)));
                }
            }
            *std::next(list.begin(), index) = std::move(*static_cast<Item*>(item));
        }
    };
}

template <class T>
constexpr void AddMapOps(TypeOps& ops) {
    using Key = T::key_type;
    ops.kind = TypeKind::Map;
    ops.key = &TypeOf<Key>;
    ops.element = &TypeOf<typename T::mapped_type>;
    ops.count = [](void* map) -> std::size_t { return static_cast<T*>(map)->size(); };
    ops.clear = [](void* map) { static_cast<T*>(map)->clear(); };
    // Uses operator[], which inserts a default value for a missing key, so the mapped type must be
    // default constructible.
    ops.slot = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    // The visitor gets the key without its const, but must not change it, because the map's order
    // or hashing depends on it.
    ops.visit = [](void* map, void* context, void (*visitor)(void*, void*, void*)) {
        for (auto& entry : *static_cast<T*>(map)) visitor(context, const_cast<Key*>(&entry.first), &entry.second);
    };
}

template <class T>
constexpr void AddClassOps(TypeOps& ops) {
    ops.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_polymorphic_v<T>) {
        ops.isPolymorphic = true;
        // The typeid of a polymorphic object names its actual class, and dynamic_cast to void*
        // gives the start of the whole object. With multiple inheritance that address can differ
        // from `instance`, so the two results belong together.
        ops.mostDerived = [](void* instance, const std::type_info*& id) {
            T* typed = static_cast<T*>(instance);
            id = &typeid(*typed);
            return dynamic_cast<void*>(typed);
        };
        if constexpr (std::is_convertible_v<T*, Object*>) {
            ops.toObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
        }
    } else if constexpr (std::is_copy_assignable_v<T>) {
        // Only classes that are not polymorphic get a copy function; assigning through a base
        // would copy just the base part. Without it, Value::Assign goes field by field.
        AddCopy<T>(ops);
    }
    // A class with weak_from_this needs its first shared_ptr to be made from a T*, since that is
    // what sets up the weak pointer inside the object. A shared_ptr<void> made from a plain void*
    // would leave it empty. The instance must not have an owner yet.
    if constexpr (requires(T* instance) { instance->weak_from_this(); } && !std::is_abstract_v<T>) {
        ops.adopt = [](void* instance) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(static_cast<T*>(instance));
        };
    }
}

template <class T>
constexpr void AddKindOps(TypeOps& ops, T*) {
    if constexpr (std::is_enum_v<T>) {
        ops.kind = TypeKind::Enum;
        ops.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    } else if constexpr (std::is_arithmetic_v<T>) {
        // The order of the tests counts, because bool and the character types are integral too.
        // Only char and char16_t become Char; signed char and unsigned char, and so the usual
        // std::uint8_t, are Integers.
        ops.kind = std::is_same_v<T, bool>                                  ? TypeKind::Bool
                   : std::is_same_v<T, char> || std::is_same_v<T, char16_t> ? TypeKind::Char
                   : std::is_integral_v<T>                                  ? TypeKind::Integer
                                                                            : TypeKind::Float;
        ops.isSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A string also has push_back, so it has to be caught before the list branch.
        ops.kind = TypeKind::String;
        AddCopy<T>(ops);
    } else if constexpr (MapLike<T>) {
        AddMapOps<T>(ops);
    } else if constexpr (SetLike<T> || GrowingList<T> || FixedList<T>) {
        AddListOps<T>(ops);
    } else {
        AddClassOps<T>(ops);
    }
}

template <class T>
constexpr void AddKindOps(TypeOps& ops, std::optional<T>*) {
    using Optional = std::optional<T>;
    ops.kind = TypeKind::Optional;
    ops.element = &TypeOf<T>;
    ops.clear = [](void* optional) { static_cast<Optional*>(optional)->reset(); };
    // Ignores the key and always starts from a fresh default value, so whatever the optional held
    // is destroyed.
    ops.slot = [](void* optional, const void*) -> void* { return &static_cast<Optional*>(optional)->emplace(); };
    // Ignores the index and gives null for an empty optional, which Value::Target passes on as a
    // value without data.
    ops.at = [](void* data, std::size_t) -> void* {
        Optional& optional = *static_cast<Optional*>(data);
        return optional ? &*optional : nullptr;
    };
}

template <class T>
constexpr void AddKindOps(TypeOps& ops, std::shared_ptr<T>*) {
    using Pointer = std::shared_ptr<T>;
    using Target = std::remove_const_t<T>;
    ops.kind = TypeKind::Pointer;
    ops.element = &TypeOf<Target>;
    AddCopy<Pointer>(ops);
    // The result shares the pointer's ownership count but points to the target without its const,
    // as TypeOf describes the plain type.
    ops.share = [](void* data) {
        const Pointer& pointer = *static_cast<Pointer*>(data);
        return std::shared_ptr<void>(pointer, const_cast<Target*>(pointer.get()));
    };
    // `owner` keeps the target alive and may point elsewhere, for example to the whole object when
    // `target` is one of its bases. The target must already be the address of a T, because nothing
    // is converted here.
    ops.point = [](void* pointer, const std::shared_ptr<void>& owner, void* target) {
        *static_cast<Pointer*>(pointer) = Pointer(owner, static_cast<T*>(target));
    };
}

template <class T>
constexpr void AddKindOps(TypeOps& ops, Ref<T>*) {
    static_assert(sizeof(T) > 0, "Include the header of a described Ref's target");
    ops.kind = TypeKind::Ref;
    ops.referentId = &typeid(T);
    // This needs T to be complete but not Asset, so the forward declaration above is enough.
    ops.refersToAssets = std::is_base_of_v<Asset, T>;
    AddCopy<Ref<T>>(ops);
    ops.referent = [](void* ref) {
        return const_cast<Object*>(dynamic_cast<const Object*>(static_cast<Ref<T>*>(ref)->Get()));
    };
    // An object of the wrong class gives false and leaves the ref as it was. A null object is
    // accepted and empties the ref.
    ops.refer = [](void* ref, Object* object) {
        T* target = dynamic_cast<T*>(object);
        if (object && !target) return false;
        *static_cast<Ref<T>*>(ref) = Ref<T>(target, object ? object->GetLifetime() : Lifetime());
        return true;
    };
}

template <class... Args>
constexpr void AddKindOps(TypeOps& ops, Delegate<Args...>*) {
    ops.kind = TypeKind::Event;
    if constexpr (sizeof...(Args) > 0)
        ops.element = &TypeOf<std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>>;
    ops.listen = [](void* event, EventListener listener) {
        static_cast<Delegate<Args...>*>(event)->Add([listener = std::move(listener)](Args... arguments) {
            // The extra Value at the end means that values[0] exists even for an event without
            // arguments, whose listener then gets none. The other values only view the arguments,
            // so a listener that wants to keep one past the call must copy it.
            const Value values[] = {Value::Of(arguments)..., Value()};
            listener(values[0]);
        });
    };
}

template <class T>
constexpr TypeOps MakeOps(void (*describe)(Type&)) {
    TypeOps ops{.id = &typeid(T), .size = sizeof(T), .describe = describe};
    // Abstract types get neither create nor destroy, as no instance of exactly that type can
    // exist.
    if constexpr (!std::is_abstract_v<T> && std::is_destructible_v<T>) {
        // Qualified, because this is only ever given instances of exactly T.
        ops.destroy = [](void* instance) {
            if constexpr (std::is_class_v<T>) static_cast<T*>(instance)->T::~T();
            ::operator delete(instance);
        };
        // The parentheses value-initialize, so a created number starts at zero and not at a random
        // value.
        if constexpr (std::is_default_constructible_v<T>) ops.create = []() -> void* { return new T(); };
    }
    // The null pointer is never followed; its type alone selects the overload, and the more
    // specialized ones win over the plain T*.
    AddKindOps(ops, static_cast<T*>(nullptr));
    return ops;
}

}  // namespace detail
}  // namespace engine
