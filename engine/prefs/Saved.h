#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace detail {
std::string JoinInts(const std::vector<int>& numbers);
std::vector<int> SplitInts(std::string_view text);
void ReportDamaged(const std::string& key, int value);
void ReportDamaged(const std::string& key, float value);
}  // namespace detail

// A rule that keeps a number between two bounds; what is not a number becomes the lower one. Given to a Saved<T>, it
// also tells a damaged save: a stored value outside the bounds could not have been written, and reads as the default.
template <class T>
struct Bounds {
    T least, most;
    T (*then)(T) = nullptr;  // what else a write does, with the value that is stored

    T operator()(T value) const {
        value = value >= least ? std::min(value, most) : least;
        return then ? then(value) : value;
    }
    bool Hold(T value) const { return value >= least && value <= most; }
    Bounds Then(T (*next)(T)) const { return {least, most, next}; }
};

// One saved value, used like a variable: every read and write goes to Prefs, and nothing is kept here.
//
//     Saved<float> Hours{"OfflineHours", 1.f};                      // Hours += 1;  if (Hours > 2) ...
//     Saved<float> Energy{"CurrentEnergy", 5000.f, AtLeast(0.f)};   // a rule for whatever is written
//     Saved<int> Count() const { return {name + "Count", 0}; }      // a key made at run time: Count() += 1
//
// T is bool (stored as 0 or 1), int, an enumeration, float, std::string, DateTime (stored as its text, to the second)
// or a list of int (stored joined by commas). An absent key reads as the default, which is not written back. So does a
// damaged one, which is logged and replaced by the default: a float that is not finite, or a number outside the Bounds
// of its rule.
// Beware that `auto before = Count();` is a second handle and not the number: name the type, or use Get().
template <class T>
class Saved {
public:
    using SavedType = T;
    using Rule = std::function<T(T)>;

    Saved(std::string key, T fallback = T(), Rule rule = nullptr)
        : key_(std::move(key)), fallback_(std::move(fallback)), rule_(std::move(rule)) {}
    Saved(Saved&&) = default;

    // Reading
    T Get() const { return GetOr(fallback_); }
    T GetOr(const T& fallback) const;  // for a default that changes, such as the present time
    operator T() const { return Get(); }
    bool Exists() const { return !std::holds_alternative<std::monostate>(key_.Get()); }
    const std::string& Key() const { return key_.Name(); }

    // Writing. Assigning one saved value to another copies the value, not the key.
    void Set(T value) const { key_.Set(Encode(rule_ ? rule_(std::move(value)) : std::move(value))); }
    void Delete() const { key_.Set({}); }
    Saved& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    Saved& operator=(const Saved& other) { return *this = other.Get(); }
    Saved& operator+=(const auto& amount) { return *this = Get() + amount; }
    Saved& operator-=(const auto& amount) { return *this = Get() - amount; }
    Saved& operator*=(const auto& factor) { return *this = Get() * factor; }
    Saved& operator/=(const auto& divisor) { return *this = Get() / divisor; }
    Saved& operator++() { return *this += 1; }
    Saved& operator--() { return *this -= 1; }
    void operator++(int) { *this += 1; }
    void operator--(int) { *this -= 1; }

    friend bool operator==(const Saved& saved, std::string_view text)
        requires std::same_as<T, std::string>
    {
        return saved.Get() == text;
    }

private:
    static constexpr bool kIsInt = std::same_as<T, int> || std::same_as<T, bool> || std::is_enum_v<T>;
    using Stored = std::conditional_t<kIsInt, int, std::conditional_t<std::same_as<T, float>, float, std::string>>;

    static Stored Encode(T value) {
        if constexpr (kIsInt) {
            return static_cast<int>(value);
        } else if constexpr (std::same_as<T, Stored>) {
            return value;
        } else if constexpr (std::same_as<T, DateTime>) {
            return value.ToString();
        } else {
            return detail::JoinInts({value.begin(), value.end()});
        }
    }

    bool IsSound(Stored stored) const {
        if constexpr (std::same_as<T, float>) {
            if (!std::isfinite(stored)) return false;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            if (const auto* bounds = rule_.template target<Bounds<T>>()) return bounds->Hold(static_cast<T>(stored));
        }
        return true;
    }

    detail::PrefKey key_;
    T fallback_;
    Rule rule_;
};

template <class T>
T Saved<T>::GetOr(const T& fallback) const {
    const Stored* stored = std::get_if<Stored>(&key_.Get());
    if (!stored) return fallback;
    if constexpr (kIsInt || std::same_as<T, float>) {
        if (!IsSound(*stored)) {
            detail::ReportDamaged(Key(), *stored);
            const Stored replacement = static_cast<Stored>(fallback);
            IsSound(replacement) ? key_.Set(replacement) : Delete();
            return fallback;
        }
        return static_cast<T>(*stored);
    } else if constexpr (std::same_as<T, Stored>) {
        return *stored;
    } else if constexpr (std::same_as<T, DateTime>) {
        return DateTime::TryParse(*stored).value_or(fallback);
    } else {
        const std::vector<int> numbers = detail::SplitInts(*stored);
        return T(numbers.begin(), numbers.end());
    }
}

// Rules for what a Saved<T> stores
template <class T>
Bounds<T> AtLeast(T least) {
    return {least, std::numeric_limits<T>::max()};
}
template <class T>
Bounds<T> Between(T least, T most) {
    return {least, most};
}

}  // namespace engine
