#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace engine {

// Names one subscription of one Delegate, for removing it. The default value names none.
enum class Token : std::uint64_t {};

namespace detail {

// The bytes of a pointer to a function or a method, which serve as its identity.
template <class Pointer>
std::string PointerIdentity(Pointer pointer) {
    return {reinterpret_cast<const char*>(&pointer), sizeof pointer};
}

template <class T>
std::optional<Lifetime> LifetimeOf(T* owner) {
    if constexpr (requires { owner->weak_from_this(); }) {
        // Preferred, since it also keeps the owner alive during a call. Inside a constructor it is still empty.
        if (auto weak = owner->weak_from_this(); !weak.expired()) return weak;
    }
    if constexpr (requires { owner->GetLifetime(); }) return owner->GetLifetime();
    return std::nullopt;
}

}  // namespace detail

// An ordered list of listeners, in which one may stand several times. It is raised over a snapshot, so listeners may
// change it, or destroy its owner, while it runs. A listener whose owner is an Object, or is owned by a shared_ptr
// that it knows of, drops out when the owner dies; any other owner must remove itself.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Token Add(Function function) { return Append({.function = std::move(function)}); }
    Token Add(void (*function)(Args...)) {
        return Append({.function = function, .identity = detail::PointerIdentity(function)});
    }
    template <class Closure>
        requires std::is_class_v<Closure> && std::invocable<Closure&, Args...>
    Token Add(Closure closure) {
        return Add(Function(std::move(closure)));
    }
    // A method of the owner, or a closure that lasts as long as the owner.
    template <class T, class Callable>
    Token Add(T* owner, Callable callable) {
        return Append(Bind(owner, std::move(callable), detail::LifetimeOf(owner)));
    }
    template <class T, class Callable>
    Token Add(const std::shared_ptr<T>& owner, Callable callable) {
        return Append(Bind(owner.get(), std::move(callable), Lifetime(owner)));
    }

    // Each of these removes the latest matching occurrence, if there is one.
    void Remove(Token token) {
        RemoveLast([&](const Listener& listener) { return listener.token == token; });
    }
    void Remove(void (*function)(Args...)) { RemoveBound(nullptr, detail::PointerIdentity(function)); }
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const void* owner, Method method) {
        RemoveBound(owner, detail::PointerIdentity(method));
    }

    void RemoveAll(const void* owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners_.reset(); }

    int Count() const {
        return listeners_ ? static_cast<int>(std::ranges::count_if(*listeners_, &Listener::IsAlive)) : 0;
    }
    bool IsEmpty() const { return Count() == 0; }

    // An exception skips the remaining listeners and reaches the caller.
    void operator()(Args... args) const {
        ForEach([&](const Function& function) { function(args...); });
    }
    // An exception is logged and the remaining listeners still run.
    void RaiseGuarded(std::string_view where, Args... args) const {
        ForEach([&](const Function& function) { Guard(where, [&] { function(args...); }); });
    }
    // Visits the live listeners in order, for a caller with its own rule about failures.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            const auto pin = listener.lifetime ? listener.lifetime->lock() : nullptr;
            if (pin || !listener.lifetime) visit(listener.function);
        }
    }

private:
    struct Listener {
        Function function;
        const void* owner = nullptr;
        std::string identity;
        std::optional<Lifetime> lifetime;
        Token token{};

        bool IsAlive() const { return !lifetime || !lifetime->expired(); }
    };

    template <class T, class Callable>
    static Listener Bind(T* owner, Callable callable, std::optional<Lifetime> lifetime) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return {[owner, callable](Args... args) { (owner->*callable)(std::forward<Args>(args)...); }, owner,
                    detail::PointerIdentity(callable), std::move(lifetime)};
        } else {
            return {std::move(callable), owner, {}, std::move(lifetime)};
        }
    }

    // The list to change: a copy of it while a raise is under way. Dead listeners are dropped on the way.
    std::vector<Listener>& Edit() {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        if (listeners_.use_count() > 1) listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        std::erase_if(*listeners_, [](const Listener& listener) { return !listener.IsAlive(); });
        return *listeners_;
    }

    Token Append(Listener listener) {
        if (!listener.function) return {};
        listener.token = Token{++lastToken_};
        return Edit().emplace_back(std::move(listener)).token;
    }

    void RemoveBound(const void* owner, const std::string& identity) {
        RemoveLast([&](const Listener& listener) { return listener.owner == owner && listener.identity == identity; });
    }

    template <class Predicate>
    void RemoveLast(Predicate matches) {
        auto& listeners = Edit();
        const auto found = std::find_if(listeners.rbegin(), listeners.rend(), matches);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
    std::uint64_t lastToken_ = 0;
};

}  // namespace engine
