#pragma once

#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/reflect/TypeDescriber.h"
#include "engine/reflect/TypeOps.h"

namespace engine {

class Component;
class Routine;
template <class T>
class TypeBuilder;

namespace detail {

void StartNamedRoutine(Component& owner, std::string_view name, Routine&& routine);

// The type in which an argument is kept.
template <class T>
using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

template <class Result, class... Parameters>
struct Signature {};
template <class R, class C, class... P>
Signature<R, P...> SignatureOf(R (C::*)(P...));
template <class R, class C, class... P>
Signature<R, P...> SignatureOf(R (C::*)(P...) const);
template <class R, class L, class Self, class... P>
Signature<R, P...> LambdaSignatureOf(R (L::*)(Self, P...) const);
template <class L>
auto SignatureOf(const L&) -> decltype(LambdaSignatureOf(&L::operator()));
template <class R, class P>
Stored<P> SetterValueOf(Signature<R, P>);

template <class F>
Callable Erase(F function) {
    Callable callable;
    if constexpr (!std::is_empty_v<F>) {
        static_assert(std::is_member_pointer_v<F>, "A described lambda captures nothing");
        std::memcpy(callable.bytes.data(), &function, sizeof function);
    }
    return callable;
}

template <class F>
F Restore([[maybe_unused]] const Callable& callable) {
    F function{};
    if constexpr (!std::is_empty_v<F>) std::memcpy(&function, callable.bytes.data(), sizeof function);
    return function;
}

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class T>
T* DescribedBy(void (*)(TypeBuilder<T>&));

}  // namespace detail

// Lets a class say, in one short function, what files, calls by name and serializers may see of it.
//
//     void Shop::Describe(engine::TypeBuilder<Shop>& type) {
//         type.Base<Screen>()
//             .Field("prices", &Shop::prices)
//             .Property("title", &Shop::Title, &Shop::SetTitle)
//             .Method("Buy", &Shop::Buy);
//     }
//
// Describe is a public static member or, for an enumeration or a foreign type, a free function beside the type.
// Component and Asset are found as bases unasked, and so is the class whose Describe a thin subclass inherits.
// Enumerations need no Describe if they are scoped and their numbers lie between -1 and 126.
template <class T>
class TypeBuilder : detail::TypeDescriber {
public:
    // The type. Its name is the C++ one with dots, unless given here.
    TypeBuilder& Name(std::string_view fullName) {
        SetName(fullName);
        return *this;
    }
    template <class... Bases>
    TypeBuilder& Base() {
        (AddBase(TypeOf<Bases>(), [](void* self) -> void* { return static_cast<Bases*>(static_cast<T*>(self)); }), ...);
        return *this;
    }
    // Never created by name, although C++ would allow it.
    TypeBuilder& Abstract() {
        SetAbstract();
        return *this;
    }
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        AddAttribute(std::move(attribute));
        return *this;
    }
    // A node that is given this component in a file is first given these.
    template <class... Components>
    TypeBuilder& Requires() {
        (AddRequired(TypeOf<Components>()), ...);
        return *this;
    }
    // The constructor without parameters is found unasked.
    template <class... Parameters>
    TypeBuilder& Constructor() {
        return AddConstructorOf<Parameters...>(std::index_sequence_for<Parameters...>());
    }

    // Members, each with any number of attributes. A function is a member pointer or a lambda that takes T& first.
    template <class M, class Owner, class... A>
    TypeBuilder& Field(std::string_view name, M Owner::* member, A... attributes) {
        // A pointer to a data member is its offset, which spares every field a pair of accessor functions.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<M T::*>(member));
        return Annotate(AddField(name, TypeOf<M>(), offset), std::move(attributes)...);
    }
    template <class Get, class Set, class... A>
    TypeBuilder& Property(std::string_view name, Get getter, Set setter, A... attributes) {
        using V = decltype(detail::SetterValueOf(detail::SignatureOf(setter)));
        const Getter get = [](const detail::Callable& function, void* self, void* result) {
            *static_cast<V*>(result) = std::invoke(detail::Restore<Get>(function), *static_cast<T*>(self));
        };
        return Annotate(
            AddProperty(name, TypeOf<V>(), detail::Erase(getter), get, detail::Erase(setter), &CallSetter<Set, V>),
            std::move(attributes)...);
    }
    // A property that can only be written, such as a named style. A setter that throws rejects the file's value.
    template <class Set>
    TypeBuilder& Property(std::string_view name, Set setter) {
        using V = decltype(detail::SetterValueOf(detail::SignatureOf(setter)));
        AddProperty(name, TypeOf<V>(), {}, nullptr, detail::Erase(setter), &CallSetter<Set, V>);
        return *this;
    }
    // Several may share a name if they differ in the number of parameters.
    template <class F, class... A>
    TypeBuilder& Method(std::string_view name, F function, A... attributes) {
        return Annotate(AddMethodOf(name, function, decltype(detail::SignatureOf(function))()),
                        std::move(attributes)...);
    }
    // Of an enumeration.
    template <std::same_as<T> E>
    TypeBuilder& Member(std::string_view name, E value) {
        AddEnumMember(name, static_cast<long long>(value));
        return *this;
    }

private:
    friend const Type& TypeOf<T>();
    using TypeDescriber::TypeDescriber;

    static void Run(Type& type) {
        TypeBuilder builder(type);
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else if constexpr (requires { Describe(builder); }) {
            Describe(builder);
        } else if constexpr (requires { detail::DescribedBy(&T::Describe); }) {
            builder.Base<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
        }
        if constexpr (std::is_class_v<T>) {
            if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) builder.Base<Component>();
            if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) builder.Base<Asset>();
        } else if constexpr (std::is_enum_v<T> && requires { T{0}; }) {
            builder.FindEnumMembers(std::make_integer_sequence<int, 128>());
        }
    }

    template <int... Numbers>
    void FindEnumMembers(std::integer_sequence<int, Numbers...>) {
        constexpr int kFirst = std::is_signed_v<std::underlying_type_t<T>> ? -1 : 0;
        ReadEnumMembers(detail::SpellValues<static_cast<T>(Numbers + kFirst)...>(), kFirst);
    }

    template <class... A>
    TypeBuilder& Annotate([[maybe_unused]] Attributes& target, A... attributes) {
        (target.Add(std::move(attributes)), ...);
        return *this;
    }

    template <class Set, class V>
    static void CallSetter(const detail::Callable& function, void* self, void* value) {
        std::invoke(detail::Restore<Set>(function), *static_cast<T*>(self), *static_cast<V*>(value));
    }

    template <class... P, std::size_t... I>
    TypeBuilder& AddConstructorOf(std::index_sequence<I...>) {
        AddConstructor({&TypeOf<detail::Stored<P>>()...}, []([[maybe_unused]] void* const* arguments) -> void* {
            return new T(*static_cast<detail::Stored<P>*>(arguments[I])...);
        });
        return *this;
    }

    template <class F, class R, class... P>
    Attributes& AddMethodOf(std::string_view name, F function, detail::Signature<R, P...>) {
        return AddMethod(name, {&TypeOf<detail::Stored<P>>()...}, std::is_void_v<R>, std::is_same_v<R, Routine>,
                         detail::Erase(function), InvokerOf<F, R, P...>(std::index_sequence_for<P...>()));
    }

    template <class F, class R, class... P, std::size_t... I>
    static Invoker InvokerOf(std::index_sequence<I...>) {
        return []([[maybe_unused]] const engine::Method& method, const detail::Callable& callable, void* data,
                  [[maybe_unused]] void* const* arguments) {
            T& self = *static_cast<T*>(data);
            const F function = detail::Restore<F>(callable);
            if constexpr (std::is_same_v<R, Routine>) {
                detail::StartNamedRoutine(
                    self, method.name, std::invoke(function, self, *static_cast<detail::Stored<P>*>(arguments[I])...));
            } else {
                static_cast<void>(std::invoke(function, self, *static_cast<detail::Stored<P>*>(arguments[I])...));
            }
        };
    }
};

// The description of any type that can be a field.
template <class T>
const Type& TypeOf() {
    static constexpr detail::TypeOps kOps = detail::MakeOps<T>(&TypeBuilder<T>::Run);
    static Type type(kOps);
    return type;
}

}  // namespace engine
