/*
 * Writes accepted messages to the engine's console or to standard output, and builds severity
 * masks for category filters. Both outputs pass the severity through KindOf first, and drop the
 * message if it yields nothing. They ignore the priority, as filtering by it is not their task.
 * Only the engine's console output makes use of the context object.
 */
#include "sdk/foundation/logging/LoggerOutput.h"

#include <cstdio>

#include "engine/core/Console.h"
#include "engine/scene/Node.h"

namespace Velmora::FilteredLogger {
namespace {

// Matches exactly one severity. None, or a combination such as Warning | Error, equals no case and
// gives nullopt, so a message with such a severity is not written.
std::optional<engine::LogKind> KindOf(Severity severity) {
    switch (severity) {
        case Severity::Info: return engine::LogKind::Info;
        case Severity::Warning: return engine::LogKind::Warning;
        case Severity::Error: return engine::LogKind::Error;
        default: return std::nullopt;
    }
}

// A text console cannot highlight an object, so it names it.
std::string ContextSuffix(const engine::Object* context) {
    // A dynamic_cast of a null pointer gives null, so a null context falls through both tests to
    // the empty suffix, as does an object that is neither a node nor a component.
    if (const auto* node = dynamic_cast<const engine::Node*>(context)) return " (" + node->Path() + ")";
    if (const auto* component = dynamic_cast<const engine::Component*>(context))
        return " (" + component->Description() + ")";
    return {};
}

}  // namespace

void Output::EngineConsoleOutput::Describe(engine::TypeBuilder<EngineConsoleOutput>& type) {
    type.Base<ILoggerOutput>();
}

void Output::EngineConsoleOutput::Log(const std::string& message, unsigned, Severity severity,
                                      const engine::Object* context) {
    if (const auto kind = KindOf(severity)) engine::Console::Write(*kind, message + ContextSuffix(context));
}

void Output::ConsoleOutput::Describe(engine::TypeBuilder<ConsoleOutput>& type) {
    type.Base<ILoggerOutput>();
}

void Output::ConsoleOutput::Log(const std::string& message, unsigned, Severity severity, const engine::Object*) {
    // The severity decides only whether the line is written and does not appear in it. puts adds
    // the line break itself.
    if (KindOf(severity)) std::puts(message.c_str());
}

void Config::CategoryConfig::Describe(engine::TypeBuilder<CategoryConfig>& type) {
    type.Field("category", &CategoryConfig::category)
        .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
        .Field("minimumPriority", &CategoryConfig::minimumPriority)
        .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory);
}

Severity Config::CategoryConfig::EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError) {
    using enum Severity;
    // Each false flag adds None, so true, false, true gives Info | Error, and three false flags
    // give None.
    return (logInfo ? Info : None) | (logWarning ? Warning : None) | (logError ? Error : None);
}

Severity Config::CategoryConfig::EvaluateSeverityFilter(std::span<const bool, 3> severityStates) {
    // The order is fixed: info, warning, error.
    return EvaluateSeverityFilter(severityStates[0], severityStates[1], severityStates[2]);
}

const engine::Type* BuiltInOutputConfig::OutputProviderType() const {
    return &engine::TypeOf<Output::EngineConsoleOutput>();
}

void BuiltInOutputConfigLoader::Describe(engine::TypeBuilder<BuiltInOutputConfigLoader>& type) {
    type.Base<ILoggerOutputConfigLoader>();
}

}  // namespace Velmora::FilteredLogger
