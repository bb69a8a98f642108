#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// Returns every Static to its initial value, latest first. A new run of the game in the same process starts from here.
void ResetStatics();

namespace detail {
std::recursive_mutex& StaticsMutex();
// Threads are joined and suspended coroutines freed first, while the values that they use still exist.
enum class ResetStage { Threads, Coroutines, Values };
void OnResetStatics(std::function<void()> reset, ResetStage stage = ResetStage::Values);
}  // namespace detail

// The one way to hold process-wide mutable state. The value is made on first use, from any thread, so nothing runs
// before main(), and ResetStatics() discards it, so one test cannot leak into the next.
//
//     static inline Static<bool> IsLoaded;       // IsLoaded = true;  if (*IsLoaded) ...
//     namespace { Static<Cache> cache; }         // cache->Find(...)
template <class T>
class Static {
public:
    constexpr Static() = default;
    constexpr explicit Static(T initial)
        requires std::is_trivially_copyable_v<T>
        : initial_(initial) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() const {
        T* value = value_.load(std::memory_order_acquire);
        return value ? *value : Make();
    }
    T* operator->() const { return &**this; }
    Static& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    struct NoInitial {};
    static constexpr bool kHasInitial = std::is_trivially_copyable_v<T> && std::is_copy_constructible_v<T>;

    T& Make() const {
        std::lock_guard lock(detail::StaticsMutex());
        if (!value_) {
            if constexpr (kHasInitial) {
                value_ = initial_ ? new T(*initial_) : new T();
            } else {
                value_ = new T();
            }
            detail::OnResetStatics([this] { delete value_.exchange(nullptr); });
        }
        return *value_;
    }

    std::optional<std::conditional_t<kHasInitial, T, NoInitial>> initial_;
    mutable std::atomic<T*> value_ = nullptr;
};

}  // namespace engine
