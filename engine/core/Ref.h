#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Thrown when an empty Ref is used.
class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);
}

// A weak handle. It tests as empty once its target is destroyed, and using an empty one throws EmptyRefError.
// T may be incomplete where the handle is only declared, and may be an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.GetLifetime()) {}
    // For a target that is a base or an interface of the object whose lifetime is given.
    Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(std::move(lifetime)) {}

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (T* target = Get()) return *target;
        detail::ThrowEmptyRef(typeid(Ref));
    }
    T* operator->() const { return &**this; }

    // The target or null. Use it on the spot; keep the Ref.
    T* Get() const { return lifetime_.expired() ? nullptr : target_; }
    const Lifetime& GetLifetime() const { return lifetime_; }

    // The same target as a derived type or another interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), lifetime_};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
