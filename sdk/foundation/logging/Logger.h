#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/foundation/logging/LoggerOutput.h"

namespace Velmora::FilteredLogger {

// Hands each message to the outputs whose filters accept it. SDK code reaches it through Log.
class Logger {
public:
    using OutputConfig = std::shared_ptr<ILoggerOutputConfig>;
    using Caller = std::source_location;

    // Takes its configs from every registered loader, and follows their changes.
    Logger();

    // Main thread only.
    void AddConfig(const OutputConfig& config);
    void RemoveConfig(const OutputConfig& config);

    // Any thread.
    void LogFormat(const MessageArgs& message, LogOptions options, Severity severity, Caller caller) const;
    bool CanDisplayLog(unsigned priority, Severity severity, Caller caller) const;
    bool CanDisplayLog(const OutputConfig& config, unsigned priority, Severity severity, Caller caller) const;

    // Without this no message has a category, and only the severity filters count.
    std::atomic<bool> AutogenerateCategories = false;

private:
    struct OutputConfiguration {
        OutputConfig config;
        std::shared_ptr<Output::ILoggerOutput> output;
        const engine::Type* outputType;
        Severity typeFilter;
        bool disablesBuiltIn;
        std::vector<Config::CategoryConfig> sortedCategories;
    };
    using Configuration = std::shared_ptr<const OutputConfiguration>;
    // Computed when a filter first needs them.
    using Categories = std::optional<std::vector<std::string>>;

    void LoadFrom(const engine::Type& loaderType);
    void OnConfigChanged(const OutputConfig& current, const OutputConfig& previous);
    Configuration ProcessConfig(const OutputConfig& config) const;
    std::shared_ptr<Output::ILoggerOutput> OutputOfType(const engine::Type& type) const;
    std::vector<Config::CategoryConfig> SortedCategories(ILoggerOutputConfig& config) const;
    void Warn(const std::string& message, Caller caller = Caller::current()) const;

    std::vector<Configuration> Snapshot() const;
    Configuration Find(const OutputConfig& config) const;
    Configuration DefaultOutputConfiguration() const;
    bool Accepts(const Configuration& configuration, unsigned priority, Severity severity, Caller caller,
                 Categories& categories) const;

    std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders_;
    mutable std::recursive_mutex mutex_;
    std::vector<Configuration> outputConfigurations_;
    Configuration builtInOutputConfiguration_;
};

// For "void A::B::C::M(int)", or a lambda inside it: A, A.B, A.B.C and A.B.C.M.
std::vector<std::string> GenerateCategories(std::string_view functionName);

}  // namespace Velmora::FilteredLogger
