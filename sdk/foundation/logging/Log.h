#pragma once

#include <array>
#include <memory>

#include "sdk/foundation/logging/LogMessage.h"

namespace Velmora {

namespace FilteredLogger {
class ILoggerOutputConfig;
}

// The SDK's log. A message that the "logger" node filters out is never formatted. Safe on any thread.
//
//     Log::Warning("No provider.");
//     Log::InfoFormat("Loaded {0} in {1} ms", name, elapsed);
//     Log::Error([&] { return DescribeEverything(); });
class Log {
    using Message = FilteredLogger::LogMessage;
    using Format = FilteredLogger::MessageFormat;
    using Options = FilteredLogger::LogOptions;
    using Severity = FilteredLogger::Severity;
    using OutputConfig = std::shared_ptr<FilteredLogger::ILoggerOutputConfig>;
    using Caller = std::source_location;

public:
    static void Info(const Message& message, Options options = {}) { Write(Severity::Info, message, options); }
    static void Warning(const Message& message, Options options = {}) { Write(Severity::Warning, message, options); }
    static void Error(const Message& message, Options options = {}) { Write(Severity::Error, message, options); }

    static void InfoFormat(Format format, const auto&... args) { InfoFormat(Options(), format, args...); }
    static void WarningFormat(Format format, const auto&... args) { WarningFormat(Options(), format, args...); }
    static void ErrorFormat(Format format, const auto&... args) { ErrorFormat(Options(), format, args...); }
    static void InfoFormat(Options options, Format format, const auto&... args) {
        WriteFormat(Severity::Info, options, format, args...);
    }
    static void WarningFormat(Options options, Format format, const auto&... args) {
        WriteFormat(Severity::Warning, options, format, args...);
    }
    static void ErrorFormat(Options options, Format format, const auto&... args) {
        WriteFormat(Severity::Error, options, format, args...);
    }

    // Whether the default output, or that of the given config, would show such a message from the caller.
    static bool CanDisplayLog(Severity severity, unsigned priority = 0, Caller caller = Caller::current());
    static bool CanDisplayLog(const OutputConfig& config, Severity severity, unsigned priority = 0,
                              Caller caller = Caller::current());

    static void AddConfig(const OutputConfig& config);
    static void RemoveConfig(const OutputConfig& config);
    static bool AutogenerateCategories();
    static void SetAutogenerateCategories(bool generate);

    // False only while the logger is being built, during which messages go straight to the engine's console.
    static bool IsCreated();

private:
    static void Write(Severity severity, const Message& message, Options options);
    static void Write(Severity severity, const FilteredLogger::MessageArgs& message, Options options, Caller caller);
    static void WriteFormat(Severity severity, Options options, Format format, const auto&... args) {
        const std::array<FilteredLogger::DeferredValue, sizeof...(args)> values{FilteredLogger::DeferredValue(args)...};
        Write(severity, {format.text, values}, options, format.caller);
    }
};

namespace FilteredLogger {

// The log as plain functions, to subscribe to events.
struct LogEvents {
    static void Info(const std::string& message) { Log::Info(message); }
    static void Warning(const std::string& message) { Log::Warning(message); }
    static void Error(const std::string& message) { Log::Error(message); }
};

}  // namespace FilteredLogger
}  // namespace Velmora
