#pragma once

#include <concepts>
#include <exception>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velmora::FilteredLogger {

// Flags. A filter that accepts everything holds kEverySeverity, which is more than All.
enum class Severity { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };
inline constexpr auto kEverySeverity = static_cast<Severity>(0x7FFFFFFF);

constexpr Severity operator|(Severity a, Severity b) {
    return static_cast<Severity>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Overlap(Severity a, Severity b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// Points at a value that is turned into text only if some output wants it. It must not outlive the log call.
// Besides what engine::Format takes: builders, errors, types, enumerators (by name), optionals and pointers.
class DeferredValue {
public:
    template <class T>
    explicit DeferredValue(const T& value)
        : value_(&value), capture_([](const void* erased) { return Capture(*static_cast<const T*>(erased)); }) {}

    engine::FormatArgument Get() const { return capture_(value_); }

private:
    template <class T>
    static engine::FormatArgument Capture(const T& value) {
        if constexpr (std::invocable<const T&>) {
            return Capture(value());
        } else if constexpr (std::derived_from<T, std::exception>) {
            return value.what();
        } else if constexpr (std::same_as<T, engine::Type>) {
            return value.FullName();
        } else if constexpr (std::is_enum_v<T>) {
            return engine::Value::Of(value).ToText();
        } else if constexpr (!std::constructible_from<std::string, T> && requires { *value, !value; }) {
            return value ? Capture(*value) : engine::FormatArgument("");
        } else {
            return value;
        }
    }

    const void* value_;
    engine::FormatArgument (*capture_)(const void*);
};

// A text, a value or a builder of text, and who logs it.
struct LogMessage {
    template <class T>
    LogMessage(const T& message, std::source_location caller = std::source_location::current())
        : value(message), caller(caller) {}

    DeferredValue value;
    std::source_location caller;
};

// A text with places such as {0}, and who logs it.
struct MessageFormat {
    template <std::convertible_to<std::string_view> T>
    MessageFormat(const T& text, std::source_location caller = std::source_location::current())
        : text(text), caller(caller) {}

    std::string_view text;
    std::source_location caller;
};

struct MessageArgs {
    // Without arguments the format is the message, braces and all.
    std::string GetMessage() const;

    std::string_view format;
    std::span<const DeferredValue> parameters;
};

// A message's priority, the engine object that it is about, or both.
struct LogOptions {
    static constexpr unsigned DefaultPriority = 0;

    LogOptions(unsigned priority = DefaultPriority, const engine::Object* context = nullptr)
        : priority(priority), context(context) {}
    template <std::derived_from<engine::Object> T>
    LogOptions(const T* context) : LogOptions(DefaultPriority, context) {}

    unsigned priority;
    const engine::Object* context;
};

}  // namespace Velmora::FilteredLogger
