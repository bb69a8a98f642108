/*
 * Passes log calls to one shared Logger, which is built by the first call that needs it. While it
 * is being built, messages go unfiltered to the engine's console, whereas calls that read or
 * change the logger's configuration throw. Formatting is put off until an output has accepted the
 * message.
 */
#include "sdk/foundation/logging/Log.h"

#include <atomic>

#include "engine/core/Static.h"
#include "sdk/foundation/logging/Logger.h"

namespace Velmora {
namespace {

using FilteredLogger::Logger;

struct LogState {
    std::atomic<bool> isClaimed = false;
    std::atomic<bool> isReady = false;
    std::unique_ptr<Logger> logger;
};
engine::Static<LogState> state;

// Null while it is being built, by this thread or another. Building it reads the configuration, which may log.
Logger* TryGetLogger() {
    // Only the first caller sees false and builds. A log call made from inside the constructor
    // finds the claim taken and isReady still false, so it gets null instead of recursing.
    if (!state->isClaimed.exchange(true)) {
        state->logger = std::make_unique<Logger>();
        // Set after the pointer is stored, so a thread that reads true also sees the finished
        // logger.
        state->isReady = true;
    }
    return state->isReady ? state->logger.get() : nullptr;
}

Logger& GetLogger() {
    if (Logger* logger = TryGetLogger()) return *logger;
    throw std::logic_error("The logger cannot be configured while it is being built");
}

}  // namespace

std::string FilteredLogger::MessageArgs::GetMessage() const {
    if (parameters.empty()) return std::string(format);
    std::vector<engine::FormatArgument> arguments;
    // Builders of text run here, outside the try block, so what they throw reaches the code that
    // logs.
    for (const DeferredValue& parameter : parameters) arguments.push_back(parameter.Get());
    try {
        return engine::FormatList(format, arguments);
    } catch (const engine::FormatError& error) {
        // Otherwise widening a filter could break the code that logs.
        return engine::Concat(format, " (", error.what(), ")");
    }
}

void Log::Write(Severity severity, const Message& message, Options options) {
    // The message is passed as the argument of "{0}", so braces inside it are not read as places.
    Write(severity, {"{0}", {&message.value, 1}}, options, message.caller);
}

void Log::Write(Severity severity, const FilteredLogger::MessageArgs& message, Options options, Caller caller) {
    if (Logger* logger = TryGetLogger()) return logger->LogFormat(message, options, severity, caller);
    FilteredLogger::Output::EngineConsoleOutput().Log(message.GetMessage(), options.priority, severity,
                                                      options.context);
}

bool Log::CanDisplayLog(Severity severity, unsigned priority, Caller caller) {
    const Logger* logger = TryGetLogger();
    // True without a logger, because Write then shows the message on the console whatever its
    // severity.
    return !logger || logger->CanDisplayLog(priority, severity, caller);
}

bool Log::CanDisplayLog(const OutputConfig& config, Severity severity, unsigned priority, Caller caller) {
    const Logger* logger = TryGetLogger();
    return !logger || logger->CanDisplayLog(config, priority, severity, caller);
}

void Log::AddConfig(const OutputConfig& config) {
    GetLogger().AddConfig(config);
}

void Log::RemoveConfig(const OutputConfig& config) {
    GetLogger().RemoveConfig(config);
}

bool Log::AutogenerateCategories() {
    return GetLogger().AutogenerateCategories;
}

void Log::SetAutogenerateCategories(bool generate) {
    GetLogger().AutogenerateCategories = generate;
}

bool Log::IsCreated() {
    // Asking builds the logger if nobody has yet.
    return TryGetLogger() != nullptr;
}

}  // namespace Velmora
